/*
 * Declares the theme class records a manager registers and the base theme object that skinned
 * controls paint through. A class record bundles a theme type's static name, configuration, stream
 * check and factory as captured callables, so the type can be named, tested against a stream and
 * instantiated before any object of it exists. MakeThemeClass fills such a record from a type's
 * statics. TteTheme owns six tables through owning pointers and also holds the hue and brightness
 * shift last applied, its display name and its file name. Loading, saving, copying and re-shifting
 * act on those tables, while the per-family Defined, Transparent, GetClientRect and Draw
 * operations are what controls call while painting.
 */
#pragma once
// TteTheme: the contract between skinned controls and a look. A control
// fills an info record and asks its family's operation to paint it onto a
// canvas, naming the object variant ("default" for the ordinary one). The
// base class answers every Defined query with false, so a control without a
// theme object paints itself the ordinary way; its drawing operations give a
// plain fallback look. A theme owns its six tables.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "theme/tables.h"
#include "theme/theme_info.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/stream.h"

class TCanvas;
class TteTheme;

// Class-level capabilities a theme type reports. Every field starts false or empty, which is
// exactly what TteTheme::GetThemeConfig returns, so a type that declares no config of its own
// reports itself as not built-in, not saveable and not loadable.
struct TteThemeConfig {
  bool Building = false;  // a built-in theme the engine and link create by name
  // Capability flags come from the class record, so they can be read without creating a theme
  // object.
  bool CanSave = false;
  bool CanLoad = false;
  std::string Filter;     // "description|mask"
  std::string Extension;
};

// A theme class: what the manager registers and instantiates by name.
struct TteThemeClassRec {
  // Lookup key for the class. InheritsFrom ignores it and compares record addresses instead, so
  // two records with the same name are still different classes.
  std::string ClassName;
  // Link to the parent class's record. A null Parent ends the chain that InheritsFrom walks, so
  // every chain must reach null.
  const TteThemeClassRec* Parent = nullptr;
  // Class-wide queries that need no object; the theme engine calls them through ThemeClass() to
  // name and classify the current theme.
  std::function<std::string()> GetThemeName;
  std::function<TteThemeConfig()> GetThemeConfig;
  // Asked with the stream at the theme's start; may move the position.
  std::function<bool(TStream&)> CheckStream;
  // Makes a new object of the class, owned by the caller. Records built by MakeThemeClass return a
  // non-null object or throw.
  std::function<std::unique_ptr<TteTheme>()> Create;

  // True when other is this record or one of its ancestors, found by following Parent pointers and
  // comparing addresses. Example: with C.Parent = &B and B.Parent = &A, C.InheritsFrom(A) checks
  // C, B and then A, and returns true. A.InheritsFrom(C) checks only A and returns false.
  bool InheritsFrom(const TteThemeClassRec& other) const {
    for (const TteThemeClassRec* c = this; c != nullptr; c = c->Parent)
      if (c == &other) return true;
    return false;
  }
};
using TteThemeClass = const TteThemeClassRec*;

// The class record of T, whose static GetThemeName, GetThemeConfig and
// CheckStream stand for the class operations.
template <typename T>
TteThemeClassRec MakeThemeClass(std::string className, TteThemeClass parent) {
  // The record is returned by value. Parent links and InheritsFrom rely on addresses, so keep the
  // record where it will not move, for example in a static, before other records point at it.
  TteThemeClassRec rec;
  rec.ClassName = std::move(className);
  rec.Parent = parent;
  // The lambdas capture nothing and find T::GetThemeName and the others by ordinary name lookup. A
  // type that declares none of these statics therefore silently uses TteTheme's: the name
  // "Default", an all-false config and a stream check that answers false.
  rec.GetThemeName = [] { return T::GetThemeName(); };
  rec.GetThemeConfig = [] { return T::GetThemeConfig(); };
  rec.CheckStream = [](TStream& stream) { return T::CheckStream(stream); };
  // T must be default-constructible and derive from TteTheme. Destroying it through the base
  // pointer runs T's destructor because ~TteTheme overrides a virtual destructor.
  rec.Create = []() -> std::unique_ptr<TteTheme> { return std::make_unique<T>(); };
  return rec;
}

inline constexpr TColor kNoCustomColor = 0x1FFFFFFF;

// TPersistent supplies Assign and runtime class information; TteFontForObject supplies the
// SetFontForObject hook this class overrides.
class TteTheme : public TPersistent, public TteFontForObject {
 public:
  // Runtime class information for the persistence system, distinct from the theme class record
  // that StaticThemeClass returns.
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  // Record of the base theme class itself. A record whose Parent holds this address inherits from
  // the base in the InheritsFrom sense.
  static const TteThemeClassRec& StaticThemeClass();
  // The class record of this object's class (overridden by every theme class).
  virtual TteThemeClass ThemeClass() const { return &StaticThemeClass(); }

  // Creates the tables and resets them. A descendant that overrides a reset
  // operation calls ResetTheme() again in its own constructor (a base
  // constructor cannot reach the descendant's overrides).
  TteTheme();
  // The six tables are released through their owning pointers.
  ~TteTheme() override;

  // Each accessor dereferences its owning pointer without a check, so the pointer must be
  // non-null; the constructor arranges this by creating the tables.
  TteThemeColors& Colors() { return *colors_; }
  TteThemeFonts& Fonts() { return *fonts_; }
  TteThemeSysColors& SysColors() { return *sys_colors_; }
  TteThemeDrawing& Drawing() { return *drawing_; }
  TteThemeMetrics& Metrics() { return *metrics_; }
  TteThemeOptions& Options() { return *options_; }
  // The shift currently applied. Both are 0 for an unshifted theme, which is the case the engine
  // tests before it resets colours.
  int Hue() const { return hue_; }
  int Brightness() const { return brightness_; }
  // The instance's display name. It starts as "Default theme", separate from the class name
  // "Default" that GetThemeName gives, and the engine matches it against theme list entry names.
  const std::string& ThemeName() const { return theme_name_; }
  // Changes only the display name; the class name and the file name stay as they were.
  void SetThemeName(const std::string& name) { theme_name_ = name; }

  // Copies another theme's state. As the comment on SetThemeFileName states, the file name is left
  // as it was.
  void Assign(const TPersistent& source) override;
  // A new theme of the registered class of this one's name, assigned from
  // this; null when the class is not registered. The caller owns it.
  std::unique_ptr<TteTheme> CreateCopy() const;

  // Virtual so that a descendant can supply its own defaults; see the constructor note on calling
  // ResetTheme again.
  virtual void ResetThemeColors();
  virtual void ResetThemeSysColors();
  virtual void ResetThemeFonts();
  // Implements the TteFontForObject hook, keyed by a TteThemeFont index and the object variant
  // name.
  void SetFontForObject(TFont& font, TteThemeFont index, const std::string& objectName) override;

  // These are static, so each theme class hides them with its own and MakeThemeClass picks them
  // up. The base class answers false to every stream.
  static std::string GetThemeName() { return "Default"; }
  static TteThemeConfig GetThemeConfig() { return {}; }
  static bool CheckStream(TStream&) { return false; }
  virtual bool LoadFromStream(TStream& stream);
  virtual bool SaveToStream(TStream& stream);
  // Virtual, so a descendant that reads a file can also record its name through SetThemeFileName.
  virtual bool LoadFromFile(const std::string& fileName);
  virtual bool SaveToFile(const std::string& fileName);
  // Restores the tables to the class defaults through the virtual reset operations. When it is
  // called from a constructor, only the constructing class's overrides are reached.
  virtual void ResetTheme();

  // What the theme decoded from the bytes it was loaded from, for a theme
  // list item to give the next theme of this class it makes from the same
  // bytes (LoadFromContent), so that they are decoded once. The theme never
  // changes content it has shared: a change gives it a copy of its own.
  // Null when there is nothing worth sharing.
  virtual std::shared_ptr<const TPersistent> ShareDecodedContent() { return nullptr; }
  // Takes content a theme of the same class shared; false, with the theme
  // unchanged, when the content is not of its kind.
  virtual bool LoadFromContent(const std::shared_ptr<const TPersistent>&) { return false; }

  // Hue and brightness re-derive the tables from the defaults: shifts do
  // not add up.
  void ChangeThemeHue(int hue);
  // Each call starts again from the defaults, so calling ChangeThemeBrightness(10) twice leaves a
  // brightness of 10, not 20.
  void ChangeThemeBrightness(int brightness);
  // The engine calls this with both deltas whenever either delta changes and one of them is
  // non-zero.
  void ChangeThemeHueAndBrightness(int hue, int brightness);

  // Draws text described by a TteTextInfo; the per-family DrawText operations take the same
  // record.
  virtual void DrawThemeText(TCanvas& canvas, const TteTextInfo& info);

  using Name = const std::string&;

  // --- Window ---
  virtual bool IsWindowDefined(TteWindowSubclass sc, Name objectName);
  // Window is the only family with region, hit-test and caption-button geometry queries. Like
  // Hint, Dock, Tool and BarDock, it has no transparency query.
  virtual HRGN WindowGetRegion(TteWindowSubclass sc, const RECT& rect, Name objectName);
  virtual TteWindowHitTest WindowGetHitTest(TteWindowSubclass sc, const TteWindowInfo& info, int x, int y,
                                            Name objectName);
  virtual RECT WindowGetClientRect(TteWindowSubclass sc, const RECT& rect, Name objectName);
  virtual RECT WindowGetTitleRect(TteWindowSubclass sc, const TteWindowInfo& info, Name objectName);
  virtual RECT WindowGetButtonRect(TteWindowSubclass sc, const TteWindowInfo& info, TteWindowButtonClass button,
                                   Name objectName);
  virtual void WindowDraw(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, Name objectName);
  virtual void WindowDrawClient(TteWindowSubclass sc, TCanvas& canvas, const RECT& rect, Name objectName);
  virtual void WindowDrawText(TteWindowSubclass sc, TCanvas& canvas, const TteWindowInfo& info, const RECT& rect,
                              Name objectName);
  virtual void WindowDrawButton(TteWindowSubclass sc, TCanvas& canvas, const TteWindowButtonInfo& button,
                                Name objectName);
  virtual void WindowDrawGripper(TteWindowSubclass sc, TCanvas& canvas, const TteWindowGripperInfo& gripper,
                                 Name objectName);
  // --- Hint ---
  virtual bool IsHintDefined(TteHintSubclass sc, Name objectName);
  // Unlike the window's client rectangle, the hint's takes the canvas as well as the info record.
  virtual RECT HintGetClientRect(TteHintSubclass sc, TCanvas& canvas, const TteHintInfo& info, Name objectName);
  virtual void HintDraw(TteHintSubclass sc, TCanvas& canvas, const TteHintInfo& info, Name objectName);
  // --- Label ---
  virtual bool IsLabelDefined(TteLabelSubclass sc, Name objectName);
  virtual bool IsLabelTransparent(TteLabelSubclass sc, Name objectName);
  // The label state is passed by value, unlike the info records of the other families, which are
  // passed by const reference.
  virtual void LabelDrawText(TteLabelSubclass sc, TCanvas& canvas, TteLabelInfo state, const TteTextInfo& text,
                             Name objectName);
  // --- Panel ---
  virtual bool IsPanelDefined(TtePanelSubclass sc, Name objectName);
  virtual bool IsPanelTransparent(TtePanelSubclass sc, Name objectName);
  virtual RECT PanelGetClientRect(TtePanelSubclass sc, const TtePanelInfo& info, Name objectName);
  virtual void PanelDraw(TtePanelSubclass sc, TCanvas& canvas, const TtePanelInfo& info, Name objectName);
  virtual void PanelDrawButton(TtePanelSubclass sc, TCanvas& canvas, const TtePanelButtonInfo& button,
                               Name objectName);
  virtual void PanelDrawText(TtePanelSubclass sc, TCanvas& canvas, const TtePanelInfo& info,
                             const TteTextInfo& text, Name objectName);
  // --- Button ---
  virtual bool IsButtonDefined(TteButtonSubclass sc, Name objectName);
  virtual bool IsButtonTransparent(TteButtonSubclass sc, Name objectName);
  virtual void ButtonDraw(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info, Name objectName);
  virtual void ButtonDrawText(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info,
                              const TteTextInfo& text, Name objectName);
  virtual void ButtonDrawGlyph(TteButtonSubclass sc, TCanvas& canvas, const TteButtonInfo& info,
                               const TteGlyphInfo& glyph, Name objectName);
  // --- Check ---
  virtual bool IsCheckDefined(TteCheckSubclass sc, Name objectName);
  virtual bool IsCheckTransparent(TteCheckSubclass sc, Name objectName);
  virtual void CheckDraw(TteCheckSubclass sc, TCanvas& canvas, const TteCheckInfo& info, Name objectName);
  virtual void CheckDrawText(TteCheckSubclass sc, TCanvas& canvas, const TteCheckInfo& info,
                             const TteTextInfo& text, Name objectName);
  // The check size takes no info record, so it can depend only on the subclass and the variant
  // name.
  virtual SIZE CheckGetSize(TteCheckSubclass sc, Name objectName);
  // --- Splitter ---
  virtual bool IsSplitterDefined(TteSplitterSubclass sc, Name objectName);
  virtual bool IsSplitterTransparent(TteSplitterSubclass sc, Name objectName);
  virtual void SplitterDraw(TteSplitterSubclass sc, TCanvas& canvas, const TteSplitterInfo& info, Name objectName);
  // --- Scroll ---
  virtual bool IsScrollDefined(TteScrollSubclass sc, Name objectName);
  virtual bool IsScrollTransparent(TteScrollSubclass sc, Name objectName);
  virtual void ScrollDraw(TteScrollSubclass sc, TCanvas& canvas, const TteScrollInfo& info, Name objectName);
  virtual void ScrollDrawButton(TteScrollSubclass sc, TCanvas& canvas, const TteScrollButtonInfo& button,
                                Name objectName);
  virtual void ScrollDrawArea(TteScrollSubclass sc, TCanvas& canvas, const TteScrollAreaInfo& area,
                              Name objectName);
  // --- Progress ---
  virtual bool IsProgressDefined(TteProgressSubclass sc, Name objectName);
  virtual bool IsProgressTransparent(TteProgressSubclass sc, Name objectName);
  virtual RECT ProgressGetClientRect(TteProgressSubclass sc, const TteProgressInfo& info, Name objectName);
  virtual void ProgressDraw(TteProgressSubclass sc, TCanvas& canvas, const TteProgressInfo& info, Name objectName);
  // --- Track ---
  virtual bool IsTrackDefined(TteTrackSubclass sc, Name objectName);
  virtual bool IsTrackTransparent(TteTrackSubclass sc, Name objectName);
  virtual void TrackDraw(TteTrackSubclass sc, TCanvas& canvas, const TteTrackInfo& info, Name objectName);
  virtual void TrackBarDraw(TteTrackSubclass sc, TCanvas& canvas, const TteTrackBarInfo& bar, Name objectName);
  virtual void TrackDrawThumb(TteTrackSubclass sc, TCanvas& canvas, const TteTrackThumbInfo& thumb,
                              Name objectName);
  // Unlike CheckGetSize, the thumb size takes a canvas and the thumb record.
  virtual SIZE TrackGetThumbSize(TteTrackSubclass sc, TCanvas& canvas, const TteTrackThumbInfo& thumb,
                                 Name objectName);
  // --- Header ---
  virtual bool IsHeaderDefined(TteHeaderSubclass sc, Name objectName);
  virtual bool IsHeaderTransparent(TteHeaderSubclass sc, Name objectName);
  virtual void HeaderDraw(TteHeaderSubclass sc, TCanvas& canvas, const TteHeaderInfo& info, Name objectName);
  virtual void HeaderDrawSection(TteHeaderSubclass sc, TCanvas& canvas, const TteHeaderSectionInfo& section,
                                 Name objectName);
  virtual void HeaderDrawText(TteHeaderSubclass sc, TCanvas& canvas, const TteHeaderSectionInfo& section,
                              const TteTextInfo& text, Name objectName);
  virtual void HeaderDrawGlyph(TteHeaderSubclass sc, TCanvas& canvas, const TteHeaderSectionInfo& section,
                               const TteGlyphInfo& glyph, Name objectName);
  // --- Status ---
  virtual bool IsStatusDefined(TteStatusSubclass sc, Name objectName);
  virtual bool IsStatusTransparent(TteStatusSubclass sc, Name objectName);
  virtual RECT StatusGetClientRect(TteStatusSubclass sc, const TteStatusInfo& info, Name objectName);
  virtual void StatusDraw(TteStatusSubclass sc, TCanvas& canvas, const TteStatusInfo& info, Name objectName);
  virtual void StatusDrawPanel(TteStatusSubclass sc, TCanvas& canvas, const TteStatusPanelInfo& panel,
                               Name objectName);
  virtual void StatusDrawText(TteStatusSubclass sc, TCanvas& canvas, const TteStatusPanelInfo& panel,
                              const TteTextInfo& text, Name objectName);
  virtual void StatusDrawGlyph(TteStatusSubclass sc, TCanvas& canvas, const TteStatusPanelInfo& panel,
                               const TteGlyphInfo& glyph, Name objectName);
  // --- Edit ---
  virtual bool IsEditDefined(TteEditSubclass sc, Name objectName);
  virtual bool IsEditTransparent(TteEditSubclass sc, Name objectName);
  virtual RECT EditGetClientRect(TteEditSubclass sc, TCanvas& canvas, const TteEditInfo& info, Name objectName);
  virtual void EditDraw(TteEditSubclass sc, TCanvas& canvas, const TteEditInfo& info, Name objectName);
  virtual void EditDrawButton(TteEditSubclass sc, TCanvas& canvas, const TteEditButtonInfo& button,
                              Name objectName);
  // --- Group ---
  virtual bool IsGroupDefined(TteGroupSubclass sc, Name objectName);
  virtual bool IsGroupTransparent(TteGroupSubclass sc, Name objectName);
  virtual RECT GroupGetClientRect(TteGroupSubclass sc, const TteGroupInfo& info, Name objectName);
  virtual void GroupDraw(TteGroupSubclass sc, TCanvas& canvas, const TteGroupInfo& info, Name objectName);
  virtual void GroupDrawText(TteGroupSubclass sc, TCanvas& canvas, const TteGroupInfo& info,
                             const TteTextInfo& text, Name objectName);
  // --- Memo ---
  virtual bool IsMemoDefined(TteMemoSubclass sc, Name objectName);
  virtual bool IsMemoTransparent(TteMemoSubclass sc, Name objectName);
  virtual RECT MemoGetClientRect(TteMemoSubclass sc, TCanvas& canvas, const TteMemoInfo& info, Name objectName);
  virtual void MemoDraw(TteMemoSubclass sc, TCanvas& canvas, const TteMemoInfo& info, Name objectName);
  // --- Box ---
  virtual bool IsBoxDefined(TteBoxSubclass sc, Name objectName);
  virtual bool IsBoxTransparent(TteBoxSubclass sc, Name objectName);
  virtual RECT BoxGetClientRect(TteBoxSubclass sc, TCanvas& canvas, const TteBoxInfo& info, Name objectName);
  virtual void BoxDraw(TteBoxSubclass sc, TCanvas& canvas, const TteBoxInfo& info, Name objectName);
  // --- Menu ---
  virtual bool IsMenuDefined(TteMenuSubclass sc, Name objectName);
  virtual bool IsMenuTransparent(TteMenuSubclass sc, Name objectName);
  virtual RECT MenuGetClientRect(TteMenuSubclass sc, const TteMenuInfo& info, Name objectName);
  virtual void MenuDraw(TteMenuSubclass sc, TCanvas& canvas, const TteMenuInfo& info, Name objectName);
  virtual void MenuDrawItem(TteMenuSubclass sc, TCanvas& canvas, const TteMenuItemInfo& item, Name objectName);
  virtual void MenuDrawItemText(TteMenuSubclass sc, TCanvas& canvas, const TteMenuItemInfo& item,
                                const TteTextInfo& text, Name objectName);
  virtual void MenuDrawItemGlyph(TteMenuSubclass sc, TCanvas& canvas, const TteMenuItemInfo& item,
                                 const TteMenuGlyphInfo& glyph, Name objectName);
  // --- Dock ---
  virtual bool IsDockDefined(TteDockSubclass sc, Name objectName);
  // Dock, Tool and BarDock answer only Defined, GetClientRect and drawing queries; they have no
  // transparency query.
  virtual RECT DockGetClientRect(TteDockSubclass sc, const TteDockInfo& info, Name objectName);
  virtual void DockDraw(TteDockSubclass sc, TCanvas& canvas, const TteDockInfo& info, Name objectName);
  // --- Tool ---
  virtual bool IsToolDefined(TteToolSubclass sc, Name objectName);
  virtual RECT ToolGetClientRect(TteToolSubclass sc, const TteToolInfo& info, Name objectName);
  virtual void ToolDraw(TteToolSubclass sc, TCanvas& canvas, const TteToolInfo& info, Name objectName);
  virtual void ToolDrawItem(TteToolSubclass sc, TCanvas& canvas, const TteToolItemInfo& item, Name objectName);
  virtual void ToolDrawItemText(TteToolSubclass sc, TCanvas& canvas, const TteToolItemInfo& item,
                                const TteTextInfo& text, Name objectName);
  virtual void ToolDrawItemGlyph(TteToolSubclass sc, TCanvas& canvas, const TteToolItemInfo& item,
                                 const TteToolGlyphInfo& glyph, Name objectName);
  // --- BarDock ---
  virtual bool IsBarDockDefined(TteBarDockSubclass sc, Name objectName);
  virtual RECT BarDockGetClientRect(TteBarDockSubclass sc, TCanvas& canvas, const TteBarDockInfo& info,
                                    Name objectName);
  virtual void BarDockDraw(TteBarDockSubclass sc, TCanvas& canvas, const TteBarDockInfo& info, Name objectName);
  // --- Bar ---
  virtual bool IsBarDefined(TteBarSubclass sc, Name objectName);
  virtual bool IsBarTransparent(TteBarSubclass sc, Name objectName);
  virtual RECT BarGetClientRect(TteBarSubclass sc, TCanvas& canvas, const TteBarInfo& info, Name objectName);
  virtual void BarDraw(TteBarSubclass sc, TCanvas& canvas, const TteBarInfo& info, Name objectName);
  virtual void BarDrawCaption(TteBarSubclass sc, TCanvas& canvas, const TteBarCaptionInfo& caption,
                              Name objectName);
  virtual void BarDrawButton(TteBarSubclass sc, TCanvas& canvas, const TteBarButtonInfo& button, Name objectName);
  virtual void BarDrawItem(TteBarSubclass sc, TCanvas& canvas, const TteBarItemInfo& item, Name objectName);
  // Among the family text operations, BarDrawText alone takes no info or item record besides the
  // text.
  virtual void BarDrawText(TteBarSubclass sc, TCanvas& canvas, const TteTextInfo& text, Name objectName);
  // --- Tab ---
  virtual bool IsTabDefined(TteTabSubclass sc, Name objectName);
  virtual bool IsTabTransparent(TteTabSubclass sc, Name objectName);
  virtual RECT TabGetClientRect(TteTabSubclass sc, const TteTabInfo& info, Name objectName);
  virtual void TabDraw(TteTabSubclass sc, TCanvas& canvas, const TteTabInfo& info, Name objectName);
  virtual void TabDrawItem(TteTabSubclass sc, TCanvas& canvas, const TteTabItemInfo& item, Name objectName);
  virtual void TabDrawButton(TteTabSubclass sc, TCanvas& canvas, const TteTabButtonInfo& button, Name objectName);
  virtual void TabDrawText(TteTabSubclass sc, TCanvas& canvas, const TteTabItemInfo& item,
                           const TteTextInfo& text, Name objectName);
  virtual void TabDrawGlyph(TteTabSubclass sc, TCanvas& canvas, const TteTabItemInfo& item,
                            const TteGlyphInfo& glyph, Name objectName);
  // --- List ---
  virtual bool IsListDefined(TteListSubclass sc, Name objectName);
  virtual bool IsListTransparent(TteListSubclass sc, Name objectName);
  virtual RECT ListGetClientRect(TteListSubclass sc, const TteListInfo& info, Name objectName);
  virtual void ListDraw(TteListSubclass sc, TCanvas& canvas, const TteListInfo& info, Name objectName);
  virtual void ListDrawColumn(TteListSubclass sc, TCanvas& canvas, const TteListColumnInfo& column,
                              Name objectName);
  virtual void ListDrawItem(TteListSubclass sc, TCanvas& canvas, const TteListItemInfo& item, Name objectName);
  virtual void ListDrawText(TteListSubclass sc, TCanvas& canvas, const TteListItemInfo& item,
                            const TteTextInfo& text, Name objectName);
  virtual void ListDrawGlyph(TteListSubclass sc, TCanvas& canvas, const TteListItemInfo& item,
                             const TteListGlyphInfo& glyph, Name objectName);
  // --- Tree ---
  virtual bool IsTreeDefined(TteTreeSubclass sc, Name objectName);
  virtual bool IsTreeTransparent(TteTreeSubclass sc, Name objectName);
  virtual RECT TreeGetClientRect(TteTreeSubclass sc, const TteTreeInfo& info, Name objectName);
  virtual void TreeDraw(TteTreeSubclass sc, TCanvas& canvas, const TteTreeInfo& info, Name objectName);
  virtual void TreeDrawItem(TteTreeSubclass sc, TCanvas& canvas, const TteTreeItemInfo& item, Name objectName);
  virtual void TreeDrawText(TteTreeSubclass sc, TCanvas& canvas, const TteTreeItemInfo& item,
                            const TteTextInfo& text, Name objectName);
  virtual void TreeDrawGlyph(TteTreeSubclass sc, TCanvas& canvas, const TteTreeItemInfo& item,
                             const TteGlyphInfo& glyph, Name objectName);
  // --- Grid ---
  virtual bool IsGridDefined(TteGridSubclass sc, Name objectName);
  virtual bool IsGridTransparent(TteGridSubclass sc, Name objectName);
  virtual RECT GridGetClientRect(TteGridSubclass sc, const TteGridInfo& info, Name objectName);
  virtual void GridDraw(TteGridSubclass sc, TCanvas& canvas, const TteGridInfo& info, Name objectName);
  virtual void GridDrawItem(TteGridSubclass sc, TCanvas& canvas, const TteGridItemInfo& item, Name objectName);
  virtual void GridDrawText(TteGridSubclass sc, TCanvas& canvas, const TteGridItemInfo& item,
                            const TteTextInfo& text, Name objectName);
  virtual void GridDrawGlyph(TteGridSubclass sc, TCanvas& canvas, const TteGridItemInfo& item,
                             const TteGlyphInfo& glyph, Name objectName);

  // GetBounds and CustomColor depend only on the variant name; they take no family or subclass.
  virtual RECT GetBounds(Name objectName);
  virtual TColor CustomColor(Name objectName);

  // The file this theme was read from; empty for a stored or built-in one.
  const std::string& ThemeFileName() const { return theme_file_name_; }

 protected:
  // Set by descendants: a theme read from a file keeps that file's name
  // here (the theme engine reads it). The base class neither sets nor reads
  // it, and Assign leaves it.
  void SetThemeFileName(const std::string& name) { theme_file_name_ = name; }

 private:
  // Owned tables, created by the constructor and freed with the theme; the accessors above hand
  // out references to them.
  std::unique_ptr<TteThemeColors> colors_;
  std::unique_ptr<TteThemeFonts> fonts_;
  // Both start at 0, the unshifted state.
  int hue_ = 0;
  int brightness_ = 0;
  std::string theme_name_ = "Default theme";
  std::string theme_file_name_;
  // The other four owned tables. All six are created together and freed with the theme.
  std::unique_ptr<TteThemeSysColors> sys_colors_;
  std::unique_ptr<TteThemeDrawing> drawing_;
  std::unique_ptr<TteThemeMetrics> metrics_;
  std::unique_ptr<TteThemeOptions> options_;
};
