object ToolWindow: TToolWindow
  Left = 1016
  Top = 120
  AutoScroll = False
  BorderIcons = []
  BorderStyle = bsToolWindow
  Caption = 'Tools'
  ClientHeight = 120
  ClientWidth = 150
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  object ToolLabel: TLabel
    Left = 8
    Top = 8
    Width = 134
    Height = 40
    Caption = 'Keeps to the side'
  end
  object TeForm1: TTeForm
    BorderIcons = []
    BorderStyle = kbsToolWindow
    Dragging.Sizeable = False
    Gravitation.SnapToForms = True
    Performance = ksfpNoBuffer
  end
end
