#pragma once
// TTeSkinFile: the theme that draws from a skin. It keeps the skin as loaded
// and a working copy shifted by the theme's hue and brightness, looks up the
// object tree of each kind of control once into a cache of slots, and
// answers each drawing request by placing the cached tree (or the tree the
// request names) at the requested rectangle, setting its state, and letting
// it lay itself out and draw.
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "skin/skin_source.h"
#include "theme/theme.h"

class TTeSkinFile : public TteTheme {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  static const TteThemeClassRec& StaticThemeClass();
  TteThemeClass ThemeClass() const override { return &StaticThemeClass(); }

  TTeSkinFile();
  ~TTeSkinFile() override;

  static constexpr int kSlotCount = 50;
  // Slots the window families use.
  enum Slot : int {
    kForm = 0, kFormClient = 1, kFormButtons = 2, kFormButtonPaint = 3, kFormClientCopy = 4,
    kButton = 5, kCheckBox = 6, kRadioButton = 7, kGroupBox = 8, kScrollBar = 9, kProgressBar = 10,
    kEdit = 11, kComboBox = 12, kTrackBar = 13, kMenuBar = 14, kPopupMenu = 15, kHeader = 16,
    kStatusBar = 17, kTabs = 18, kContainer = 19, kFrame = 20, kScrollBox = 21, kSplitter = 22,
    kSpinButton = 23, kControlBar = 24, kGrid = 25, kListBox = 26, kHint = 27, kSpeedButton = 28,
    kToolBar = 29, kToolWindow = 30, kToolClient = 31, kToolButtons = 32, kToolButtonPaint = 33,
    kToolClientCopy = 34, kPanel = 35, kBarDock = 36
  };

  // The skin as loaded. Themes made from the same stored bytes share it;
  // writing access first gives this theme a copy of its own.
  const TSeSkinSource& LoadedSource() const { return *loaded_; }
  TSeSkinSource& LoadedSource() { return OwnLoaded(); }
  TSeSkinSource& WorkingSource() { return *working_; }
  // The cached object of a slot; null when empty or out of range.
  TSeSkinObject* CachedObject(int slot) const;

  static std::string GetThemeName() { return "Skin file"; }
  static TteThemeConfig GetThemeConfig();
  // A stream a skin filter recognises by its signature, or one that begins
  // with the compressed-content marker "KSLZ". The position is left where
  // the stream was given.
  static bool CheckStream(TStream& stream);
  // False when the stream held no skin objects (the theme is then left
  // without objects) or, for a file, when there is no file to read; that
  // and a damaged skin, which throws the reader's error, leave the theme as
  // it was.
  bool LoadFromStream(TStream& stream) override;
  bool SaveToStream(TStream& stream) override;
  bool LoadFromFile(const std::string& fileName) override;
  bool SaveToFile(const std::string& fileName) override;
  // The loaded skin, shared; its bitmaps stay shared with the working
  // copies until one of them changes its own.
  std::shared_ptr<const TPersistent> ShareDecodedContent() override;
  bool LoadFromContent(const std::shared_ptr<const TPersistent>& content) override;

  // Shares the other theme's loaded skin.
  void Assign(const TPersistent& source) override;
  void ResetTheme() override;
  void ResetThemeColors() override;
  void ResetThemeFonts() override;
  // Rebuilds the cache from the working copy (shifting it by hue and
  // brightness first).
  virtual void ResetObjects();
  // Destroys the owned copies and empties every slot.
  void FreeObjects();

  // --- Window ---
  bool IsWindowDefined(TteWindowSubclass sc, Name objectName) override;
  tk::Region WindowGetRegion(TteWindowSubclass sc, const TRect& rect, Name objectName) override;
  TteWindowHitTest WindowGetHitTest(TteWindowSubclass sc, const TteWindowInfo& info, int x, int y,
                                    Name objectName) override;
  TRect WindowGetClientRect(TteWindowSubclass sc, const TRect& rect, Name objectName) override;
  TRect WindowGetTitleRect(TteWindowSubclass sc, const TteWindowInfo& info, Name objectName) override;
  TRect WindowGetButtonRect(TteWindowSubclass sc, const TteWindowInfo& info, TteWindowButtonClass button,
                           Name objectName) override;
  void WindowDraw(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, Name objectName) override;
  void WindowDrawClient(TteWindowSubclass sc, TCanvas& canvas, const TRect& rect, Name objectName) override;
  void WindowDrawText(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, const TRect& rect,
                      Name objectName) override;
  void WindowDrawButton(TteWindowSubclass sc, TCanvas& canvas, const TteWindowButtonInfo& button,
                        Name objectName) override;
  void WindowDrawGripper(TteWindowSubclass sc, TCanvas& canvas, const TteWindowGripperInfo& gripper,
                         Name objectName) override;
  // --- Button ---
  bool IsButtonDefined(TteButtonSubclass sc, Name objectName) override;
  bool IsButtonTransparent(TteButtonSubclass sc, Name objectName) override;
  void ButtonDraw(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info, Name objectName) override;
  void ButtonDrawText(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info, const TteTextInfo& text,
                      Name objectName) override;
  // --- Memo and edit ---
  bool IsMemoDefined(TteMemoSubclass sc, Name objectName) override;
  TRect MemoGetClientRect(TteMemoSubclass sc, TCanvas& canvas, const TteMemoInfo& info, Name objectName) override;
  void MemoDraw(TteMemoSubclass sc, TCanvas& canvas, const TteMemoInfo& info, Name objectName) override;
  bool IsEditDefined(TteEditSubclass sc, Name objectName) override;
  TRect EditGetClientRect(TteEditSubclass sc, TCanvas& canvas, const TteEditInfo& info, Name objectName) override;
  void EditDraw(TteEditSubclass sc, TCanvas& canvas, const TteEditInfo& info, Name objectName) override;
  void EditDrawButton(TteEditSubclass sc, TCanvas& canvas, const TteEditButtonInfo& button,
                      Name objectName) override;
  // --- Scroll ---
  bool IsScrollDefined(TteScrollSubclass sc, Name objectName) override;
  bool IsScrollTransparent(TteScrollSubclass sc, Name objectName) override;
  void ScrollDraw(TteScrollSubclass sc, TCanvas& canvas, const TteScrollInfo& info, Name objectName) override;
  void ScrollDrawButton(TteScrollSubclass sc, TCanvas& canvas, const TteScrollButtonInfo& button,
                        Name objectName) override;
  void ScrollDrawArea(TteScrollSubclass sc, TCanvas& canvas, const TteScrollAreaInfo& area,
                      Name objectName) override;
  // --- Progress ---
  bool IsProgressDefined(TteProgressSubclass sc, Name objectName) override;
  bool IsProgressTransparent(TteProgressSubclass sc, Name objectName) override;
  void ProgressDraw(TteProgressSubclass sc, TCanvas& canvas, const TteProgressInfo& info, Name objectName) override;
  // --- Hint, label, panel ---
  bool IsHintDefined(TteHintSubclass sc, Name objectName) override;
  TRect HintGetClientRect(TteHintSubclass sc, TCanvas& canvas, const TteHintInfo& info, Name objectName) override;
  void HintDraw(TteHintSubclass sc, TCanvas& canvas, const TteHintInfo& info, Name objectName) override;
  bool IsLabelDefined(TteLabelSubclass sc, Name objectName) override;
  bool IsPanelDefined(TtePanelSubclass sc, Name objectName) override;
  TRect PanelGetClientRect(TtePanelSubclass sc, const TtePanelInfo& info, Name objectName) override;
  void PanelDraw(TtePanelSubclass sc, TCanvas& canvas, const TtePanelInfo& info, Name objectName) override;
  // --- Menu ---
  bool IsMenuDefined(TteMenuSubclass sc, Name objectName) override;
  TRect MenuGetClientRect(TteMenuSubclass sc, const TteMenuInfo& info, Name objectName) override;
  void MenuDraw(TteMenuSubclass sc, TCanvas& canvas, const TteMenuInfo& info, Name objectName) override;
  void MenuDrawItem(TteMenuSubclass sc, TCanvas& canvas, const TteMenuItemInfo& item, Name objectName) override;

  // --- Families no control of the updater reaches ---
  bool IsCheckDefined(TteCheckSubclass sc, Name objectName) override;
  void CheckDraw(TteCheckSubclass sc, TCanvas& canvas, const TteCheckInfo& info, Name objectName) override;
  SIZE CheckGetSize(TteCheckSubclass sc, Name objectName) override;
  bool IsSplitterDefined(TteSplitterSubclass sc, Name objectName) override;
  void SplitterDraw(TteSplitterSubclass sc, TCanvas& canvas, const TteSplitterInfo& info, Name objectName) override;
  bool IsGroupDefined(TteGroupSubclass sc, Name objectName) override;
  void GroupDraw(TteGroupSubclass sc, TCanvas& canvas, const TteGroupInfo& info, Name objectName) override;
  bool IsHeaderDefined(TteHeaderSubclass sc, Name objectName) override;
  void HeaderDraw(TteHeaderSubclass sc, TCanvas& canvas, const TteHeaderInfo& info, Name objectName) override;
  void HeaderDrawSection(TteHeaderSubclass sc, TCanvas& canvas, const TteHeaderSectionInfo& section,
                         Name objectName) override;
  bool IsStatusDefined(TteStatusSubclass sc, Name objectName) override;
  void StatusDraw(TteStatusSubclass sc, TCanvas& canvas, const TteStatusInfo& info, Name objectName) override;
  void StatusDrawPanel(TteStatusSubclass sc, TCanvas& canvas, const TteStatusPanelInfo& panel,
                       Name objectName) override;
  bool IsTrackDefined(TteTrackSubclass sc, Name objectName) override;
  void TrackBarDraw(TteTrackSubclass sc, TCanvas& canvas, const TteTrackBarInfo& bar, Name objectName) override;
  void TrackDrawThumb(TteTrackSubclass sc, TCanvas& canvas, const TteTrackThumbInfo& thumb, Name objectName) override;
  bool IsTabDefined(TteTabSubclass sc, Name objectName) override;
  void TabDraw(TteTabSubclass sc, TCanvas& canvas, const TteTabInfo& info, Name objectName) override;
  void TabDrawItem(TteTabSubclass sc, TCanvas& canvas, const TteTabItemInfo& item, Name objectName) override;
  void TabDrawButton(TteTabSubclass sc, TCanvas& canvas, const TteTabButtonInfo& button, Name objectName) override;
  bool IsListDefined(TteListSubclass sc, Name objectName) override;
  void ListDraw(TteListSubclass sc, TCanvas& canvas, const TteListInfo& info, Name objectName) override;
  void ListDrawItem(TteListSubclass sc, TCanvas& canvas, const TteListItemInfo& item, Name objectName) override;
  void ListDrawGlyph(TteListSubclass sc, TCanvas& canvas, const TteListItemInfo& item, const TteListGlyphInfo& glyph,
                     Name objectName) override;
  bool IsTreeDefined(TteTreeSubclass sc, Name objectName) override;
  void TreeDraw(TteTreeSubclass sc, TCanvas& canvas, const TteTreeInfo& info, Name objectName) override;
  void TreeDrawItem(TteTreeSubclass sc, TCanvas& canvas, const TteTreeItemInfo& item, Name objectName) override;
  bool IsGridDefined(TteGridSubclass sc, Name objectName) override;
  void GridDraw(TteGridSubclass sc, TCanvas& canvas, const TteGridInfo& info, Name objectName) override;
  void GridDrawItem(TteGridSubclass sc, TCanvas& canvas, const TteGridItemInfo& item, Name objectName) override;

  // Docks and tool bars draw from the "ControlBar" tree, bar docks from the
  // "ScrollBox" one and bars from the "Panel" one; a part the skin does not
  // have is drawn as the base theme draws it.
  bool IsDockDefined(TteDockSubclass sc, Name objectName) override;
  void DockDraw(TteDockSubclass sc, TCanvas& canvas, const TteDockInfo& info, Name objectName) override;
  bool IsToolDefined(TteToolSubclass sc, Name objectName) override;
  void ToolDraw(TteToolSubclass sc, TCanvas& canvas, const TteToolInfo& info, Name objectName) override;
  void ToolDrawItem(TteToolSubclass sc, TCanvas& canvas, const TteToolItemInfo& item, Name objectName) override;
  bool IsBarDockDefined(TteBarDockSubclass sc, Name objectName) override;
  void BarDockDraw(TteBarDockSubclass sc, TCanvas& canvas, const TteBarDockInfo& info, Name objectName) override;
  bool IsBarDefined(TteBarSubclass sc, Name objectName) override;
  void BarDraw(TteBarSubclass sc, TCanvas& canvas, const TteBarInfo& info, Name objectName) override;
  void BarDrawCaption(TteBarSubclass sc, TCanvas& canvas, const TteBarCaptionInfo& caption, Name objectName) override;
  void BarDrawButton(TteBarSubclass sc, TCanvas& canvas, const TteBarButtonInfo& button, Name objectName) override;

  TRect GetBounds(Name objectName) override;
  TColor CustomColor(Name objectName) override;

 private:
  // The object a request names, or null for "default" and for names that
  // find nothing.
  TSeSkinObject* Named(const std::string& objectName) const;
  // The named object, else the cached one of slot.
  TSeSkinObject* NamedOr(const std::string& objectName, int slot) const;
  // Whether the named object or the cached one of slot exists.
  bool Defined(const std::string& objectName, int slot) const { return NamedOr(objectName, slot) != nullptr; }
  // The first of names found below the named object (else slot's), placed
  // at rect in state and drawn; false when none is there.
  bool DrawPart(TCanvas& canvas, const std::string& objectName, int slot, std::initializer_list<std::string_view> names,
                const TRect& rect, TSeState state);
  // The part named name below the named object (else slot's), centred in
  // rect at its own size and drawn in state; false when there is none.
  bool DrawGlyph(TCanvas& canvas, const std::string& objectName, int slot, std::string_view name, const TRect& rect,
                 TSeState state);
  // The window tree slot of a subclass (form or tool window), or -1.
  static int WindowSlot(TteWindowSubclass sc);
  // Steps common to the button rectangles and hit tests: window state,
  // buttons, placement and layout.
  void PrepareButtonTree(TSeSkinObject& tree, const TteWindowInfo& info);
  void ResetWindowSlots(const char* name, int tree);

  // The loaded skin takes the theme's current fonts and colours before a save.
  void StoreTablesInSkin();
  // The loaded skin, first copied when another theme or a theme list item
  // may see it; the copy still shares the bitmaps.
  TSeSkinSource& OwnLoaded();
  // A skin read to its end replaces the loaded one (the shared one is left
  // to whoever else holds it); false when it holds no objects.
  bool TakeLoaded(std::shared_ptr<TSeSkinSource> skin);

  std::shared_ptr<TSeSkinSource> loaded_;
  // Set once the loaded skin has been handed out: a theme list item's weak
  // hold on it is not counted by the pointer.
  bool loadedShared_ = false;
  std::unique_ptr<TSeSkinSource> working_;
  std::array<TSeSkinObject*, kSlotCount> cache_{};
  // The copies slots 2, 3, 4, 32, 33 and 34 own.
  std::array<std::unique_ptr<TSeSkinObject>, kSlotCount> owned_;
};

// Makes the skin-file theme known to the theme manager, so that the stored
// skin of a theme list is offered to it (done once at start-up).
void RegisterSkinFileTheme();
