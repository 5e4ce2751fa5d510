object CloseDialog: TCloseDialog
  Left = 300
  Top = 240
  AutoScroll = False
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'Close the gallery?'
  ClientHeight = 96
  ClientWidth = 260
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  object QuestionLabel: TLabel
    Left = 16
    Top = 16
    Width = 228
    Height = 16
    Caption = 'Close the gallery?'
  end
  object YesButton: TTeButton
    Left = 40
    Top = 52
    Width = 84
    Height = 28
    Kind = bkYes
    TabOrder = 0
  end
  object NoButton: TTeButton
    Left = 136
    Top = 52
    Width = 84
    Height = 28
    Kind = bkNo
    Cancel = True
    TabOrder = 1
  end
  object TeForm1: TTeForm
    BorderIcons = []
    Performance = ksfpNoBuffer
    Gravitation.OwnedForm = False
    SystemMenuLinkMerge = False
    SystemMenuLinkMergeAtFirst = False
  end
end
