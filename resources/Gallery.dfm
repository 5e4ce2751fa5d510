object GalleryForm: TGalleryForm
  Left = 200
  Top = 120
  AutoScroll = False
  BorderIcons = [biSystemMenu, biMinimize, biMaximize]
  Caption = 'Skin gallery'
  ClientHeight = 420
  ClientWidth = 800
  Constraints.MinWidth = 480
  Constraints.MinHeight = 360
  Constraints.MaxWidth = 1000
  Constraints.MaxHeight = 700
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  object KindsLabel: TLabel
    Left = 8
    Top = 6
    Width = 200
    Height = 14
    Caption = 'Kind'
  end
  object KindCustomButton: TTeButton
    Left = 8
    Top = 22
    Width = 92
    Height = 28
    Caption = 'Custom'
    OnClick = ButtonClick
    TabOrder = 0
  end
  object KindOKButton: TTeButton
    Left = 106
    Top = 22
    Width = 92
    Height = 28
    Kind = bkOK
    Default = False
    OnClick = ButtonClick
    TabOrder = 1
  end
  object KindCancelButton: TTeButton
    Left = 204
    Top = 22
    Width = 92
    Height = 28
    Kind = bkCancel
    OnClick = ButtonClick
    TabOrder = 2
  end
  object KindHelpButton: TTeButton
    Left = 302
    Top = 22
    Width = 92
    Height = 28
    Kind = bkHelp
    OnClick = ButtonClick
    TabOrder = 3
  end
  object KindYesButton: TTeButton
    Left = 400
    Top = 22
    Width = 92
    Height = 28
    Kind = bkYes
    Default = False
    OnClick = ButtonClick
    TabOrder = 4
  end
  object KindNoButton: TTeButton
    Left = 498
    Top = 22
    Width = 92
    Height = 28
    Kind = bkNo
    OnClick = ButtonClick
    TabOrder = 5
  end
  object KindCloseButton: TTeButton
    Left = 8
    Top = 56
    Width = 92
    Height = 28
    Kind = bkClose
    TabOrder = 6
  end
  object KindAbortButton: TTeButton
    Left = 106
    Top = 56
    Width = 92
    Height = 28
    Kind = bkAbort
    OnClick = ButtonClick
    TabOrder = 7
  end
  object KindRetryButton: TTeButton
    Left = 204
    Top = 56
    Width = 92
    Height = 28
    Kind = bkRetry
    OnClick = ButtonClick
    TabOrder = 8
  end
  object KindIgnoreButton: TTeButton
    Left = 302
    Top = 56
    Width = 92
    Height = 28
    Kind = bkIgnore
    OnClick = ButtonClick
    TabOrder = 9
  end
  object KindAllButton: TTeButton
    Left = 400
    Top = 56
    Width = 92
    Height = 28
    Kind = bkAll
    OnClick = ButtonClick
    TabOrder = 10
  end
  object LayoutsLabel: TLabel
    Left = 8
    Top = 94
    Width = 200
    Height = 14
    Caption = 'Layout, image list, action'
  end
  object LayoutLeftButton: TTeButton
    Left = 8
    Top = 110
    Width = 92
    Height = 56
    Caption = 'Left'
    Images = ImageList1
    ImageIndex = 0
    Layout = blGlyphLeft
    OnClick = ButtonClick
    TabOrder = 11
  end
  object LayoutRightButton: TTeButton
    Left = 106
    Top = 110
    Width = 92
    Height = 56
    Caption = 'Right'
    Images = ImageList1
    ImageIndex = 1
    Layout = blGlyphRight
    OnClick = ButtonClick
    TabOrder = 12
  end
  object LayoutTopButton: TTeButton
    Left = 204
    Top = 110
    Width = 92
    Height = 56
    Caption = 'Top'
    Images = ImageList1
    ImageIndex = 2
    Layout = blGlyphTop
    OnClick = ButtonClick
    TabOrder = 13
  end
  object LayoutBottomButton: TTeButton
    Left = 302
    Top = 110
    Width = 92
    Height = 56
    Caption = 'Bottom'
    Images = ImageList1
    ImageIndex = 3
    Layout = blGlyphBottom
    OnClick = ButtonClick
    TabOrder = 14
  end
  object GreyButton: TTeButton
    Left = 400
    Top = 110
    Width = 92
    Height = 56
    Caption = 'Grey'
    BlackAndWhiteGlyph = True
    Images = ImageList1
    ImageIndex = 4
    OnClick = ButtonClick
    TabOrder = 15
  end
  object ActionButton: TTeButton
    Left = 498
    Top = 110
    Width = 92
    Height = 56
    Action = Action1
    TabOrder = 16
  end
  object KeysLabel: TLabel
    Left = 8
    Top = 174
    Width = 200
    Height = 14
    Caption = 'Default, cancel and disabled'
  end
  object DefaultButton: TTeButton
    Left = 8
    Top = 190
    Width = 92
    Height = 28
    Caption = 'Default'
    Default = True
    OnClick = DefaultButtonClick
    TabOrder = 17
  end
  object CancelButton: TTeButton
    Left = 106
    Top = 190
    Width = 92
    Height = 28
    Caption = 'Escape'
    Cancel = True
    OnClick = CancelButtonClick
    TabOrder = 18
  end
  object DisabledButton: TTeButton
    Left = 204
    Top = 190
    Width = 92
    Height = 28
    Caption = 'Disabled'
    Enabled = False
    Kind = bkOK
    Default = False
    TabOrder = 19
  end
  object DisabledGlyphButton: TTeButton
    Left = 302
    Top = 190
    Width = 92
    Height = 28
    Caption = 'Disabled'
    Enabled = False
    TabOrder = 20
  end
  object MemoLabel: TLabel
    Left = 8
    Top = 226
    Width = 200
    Height = 14
    Caption = 'Memo without a border'
  end
  object LogMemo: TTeMemo
    Left = 8
    Top = 244
    Width = 400
    Height = 168
    BorderStyle = bsNone
    ReadOnly = True
    ScrollBars = ssVertical
    ThemeObject = 'default'
    TabOrder = 21
  end
  object ScrollLabel: TLabel
    Left = 420
    Top = 226
    Width = 200
    Height = 14
    Caption = 'Scroll bar'
  end
  object ScrollBarFrame: TTeScrollBarFrame
    Left = 418
    Top = 242
    Width = 176
    Height = 21
    TabOrder = 22
    object ScrollBar1: TTeScrollBar
      Left = 2
      Top = 2
      Width = 172
      Height = 17
      Max = 10
      OnChange = ScrollBar1Change
    end
  end
  object SheetLabel: TLabel
    Left = 420
    Top = 268
    Width = 172
    Height = 14
    Caption = 'A control that scrolls'
  end
  object Sheet: TScrollingSheet
    Left = 420
    Top = 284
    Width = 172
    Height = 128
    ScrollBars = ssBoth
    TabOrder = 23
    OnScrolled = SheetScrolled
  end
  object ThemesLabel: TLabel
    Left = 608
    Top = 6
    Width = 184
    Height = 14
    Caption = 'Theme'
  end
  object ShiftLabel: TLabel
    Left = 608
    Top = 334
    Width = 184
    Height = 14
    Caption = 'Hue 0, brightness 0'
  end
  object HueDownButton: TTeButton
    Left = 608
    Top = 350
    Width = 88
    Height = 28
    Caption = 'Hue -'
    OnClick = HueDownClick
    TabOrder = 24
  end
  object HueUpButton: TTeButton
    Left = 704
    Top = 350
    Width = 88
    Height = 28
    Caption = 'Hue +'
    OnClick = HueUpClick
    TabOrder = 25
  end
  object DarkerButton: TTeButton
    Left = 608
    Top = 384
    Width = 88
    Height = 28
    Caption = 'Darker'
    OnClick = DarkerClick
    TabOrder = 26
  end
  object BrighterButton: TTeButton
    Left = 704
    Top = 384
    Width = 88
    Height = 28
    Caption = 'Brighter'
    OnClick = BrighterClick
    TabOrder = 27
  end
  object ImageList1: TImageList
  end
  object ActionList1: TActionList
    Images = ImageList1
  end
  object Action1: TAction
    ActionList = ActionList1
    Caption = 'Action'
    ImageIndex = 4
    OnExecute = Action1Execute
  end
  object TeThemeEngine1: TTeThemeEngine
    DeltaHue = 0
    DeltaBrightness = 0
    ThemeList = TeThemeList1
    ThemeIndex = 0
    ThemeBuilding = 'No theme'
    Version = '6.0'
  end
  object TeThemeList1: TTeThemeList
    Themes = <
      item
        ThemeStore = 'Aqua'
        Tag = 0
        ThemeStream = {@aqua.theme}
      end>
  end
  object TeThemeLink1: TTeThemeLink
    DeltaHue = 0
    DeltaBrightness = 0
    ThemeBuilding = 'No theme'
    ThemeList = TeThemeList1
    ThemeIndex = 0
  end
  object GalleryMenu: TTePopupMenu
    object StampItem: TTeItem
      Caption = '&Stamp the log'
      OnClick = StampItemClick
    end
  end
  object TrayMenu: TTePopupMenu
    object TrayShowItem: TTeItem
      Caption = '&Show the gallery'
      OnClick = TrayShowItemClick
    end
  end
  object TeForm1: TTeForm
    ThemeLink = TeThemeLink1
    Performance = ksfpNoBuffer
    Gravitation.OwnedForm = True
    SystemMenuLink = GalleryMenu
    TrayMenuLink = TrayMenu
    SystemMenuLinkMerge = True
    SystemMenuLinkMergeAtFirst = True
  end
end
