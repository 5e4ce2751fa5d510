object Form1: TForm1
  Left = 370
  Top = 116
  AutoScroll = False
  AutoSize = True
  BorderIcons = [biMinimize, biMaximize]
  Caption = 'Orva V562 軟體更新程式'
  ClientHeight = 394
  ClientWidth = 377
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  AlphaBlend = True
  OnClose = FormClose
  OnCreate = FormCreate
  object Label1: TLabel
    Left = 7
    Top = 358
    Width = 50
    Height = 19
    AutoSize = False
    Caption = '執行狀態   '
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = '華康粗圓體'
    Font.Style = []
  end
  object Label4: TLabel
    Left = 0
    Top = 0
    Width = 96
    Height = 13
    AutoSize = False
    Caption = '使用說明及訊息'
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = '華康細圓體'
    Font.Style = []
  end
  object ProgressBar1: TProgressBar
    Left = 8
    Top = 376
    Width = 360
    Height = 18
    Anchors = [akLeft, akTop, akRight, akBottom]
    Min = 0
    Max = 100
    ParentShowHint = False
    ShowHint = False
    TabOrder = 0
  end
  object mReceive: TTeMemo
    Left = 8
    Top = 17
    Width = 369
    Height = 288
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Lines.Strings = (
      '★☆★☆★☆★☆★☆★☆★☆★☆★☆★☆★☆★☆'
      '◎簡介：'
      '歡迎使用ORVA V562軟體更新程式，您可利用此更新程式'
      '，將您的ORVA V562手機內部之軟體更新到最新版本，如'
      '此一來您的ORVA V562手機將會提高其穩定性，性能也會'
      '更加優化。更新前請詳讀以下說明：'
      ' '
      '◎軟體版本：'
      'V562-ORVA-TW-Z103-0-V.4.9.0'
      ' '
      '◎更新程式支援的作業系統：'
      'Windows 2000 繁體中文版、Windows XP 繁體中文版'
      ' '
      '◎執行步驟：'
      '1. 先將USB線插入電腦。'
      '2. 確認手機在關機狀態，而且USB線尚未插在手機上。'
      '3. 請按下『更新韌體』按鈕，做﹝建立連線〕動作。'
      '4. 然後按住手機上的【１】鍵，同時再將USB線插入手'
      '   機，   程式將會自動找到 COM 埠，此時會開始自動'
      '   執行更新軟體的動作。'
      '5. 如果超過30秒程式沒找到COM 埠，請將手機電池拔起'
      '   後再裝回去，重新執行上述步驟。'
      '6. 當跳出〔更新完成〕對話框，即表示更新完成，請按'
      '   下『結束程式』結束程式執行。'
      '7. 軟體更新結束後，請記得回復手機原廠設定值，新的'
      '   WAP/MMS等相關設定才能啟動。'
      ' '
      '◎手動回復原廠設定值：'
      '1. 請用手動方式進入多功能選單(手機左上按鍵)->設定'
      '   ->回復原廠設定值，輸入密碼:9897後，(或使用者自'
      '   己預設的密碼)手機會自動開機。'
      '2. 需注意回復原廠設定值後，該手機之前的預設值(來電'
      '   鈴聲，鬧鈴等等)會回到原廠設定。而新的WAP/MMS等'
      '   相關設定變可使用。'
      ' '
      '◎注意事項：'
      '1. 請確定更新前手機電池電力充足，以免影響程式執行。'
      '2. 請勿中斷軟體更新過程，更新過程如果發生中斷，將'
      '   手機電池拔起後再裝回去，然後重新執行程式。'
      '3. 更新過程約需三至五分鐘，請耐心等候。'
      ' '
      '★☆★☆★☆★☆★☆★☆★☆★☆★☆★☆★☆★☆')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 1
    ThemeObject = 'default'
  end
  object Button_Download: TTeButton
    Left = 8
    Top = 313
    Width = 169
    Height = 41
    Caption = '更新韌體'
    FontOptions.SizeDelta = 10
    ImageIndex = 0
    TabOrder = 4
    OnClick = Button_DownloadClick
  end
  object Button_Exit_System: TTeButton
    Left = 199
    Top = 313
    Width = 170
    Height = 41
    Caption = '結束程式'
    FontOptions.SizeDelta = 10
    ImageIndex = 0
    TabOrder = 5
    OnClick = Button_Exit_SystemClick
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
  object TeForm1: TTeForm
    ThemeLink = TeThemeLink1
    Performance = ksfpNoBuffer
    Gravitation.OwnedForm = False
    SystemMenuLinkMerge = False
    SystemMenuLinkMergeAtFirst = False
  end
end
