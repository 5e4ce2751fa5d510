#pragma once
// The enumerations skin objects store by name, with their names in ordinal
// order (the property streams write the names), and the run-time state.
#include <array>
#include <cstdint>
#include <string_view>

enum TSeAlign : std::uint8_t {
  saNone, saLeft, saMostLeft, saTop, saMostTop, saRight, saMostRight, saBottom, saMostBottom,
  saClient, saTopLeft, saTopRight, saBottomLeft, saBottomRight, saCenter, saText,
  saTopRightAngle, saAll
};
inline constexpr std::array<std::string_view, 18> kSeAlignNames{
    "saNone", "saLeft", "saMostLeft", "saTop", "saMostTop", "saRight", "saMostRight",
    "saBottom", "saMostBottom", "saClient", "saTopLeft", "saTopRight", "saBottomLeft",
    "saBottomRight", "saCenter", "saText", "saTopRightAngle", "saAll"};

// skTranparent and skTranparentOnly keep the spelling stored skins use.
enum TSeKind : std::uint8_t {
  skNone, skForm, skCaption, skTitle, skTop, skLeft, skRight, skBottom, skTopLeft, skTopRight,
  skBottomLeft, skBottomRight, skSysButton, skClient, skMenuBar, skMenuBarItem,
  skMenuBarItemText, skPopupMenu, skPopupMenuItem, skPopupMenuItemText, skItemText,
  skTranparentOnly, skTranparent, skRoundMask, skNoMask
};
inline constexpr std::array<std::string_view, 25> kSeKindNames{
    "skNone", "skForm", "skCaption", "skTitle", "skTop", "skLeft", "skRight", "skBottom",
    "skTopLeft", "skTopRight", "skBottomLeft", "skBottomRight", "skSysButton", "skClient",
    "skMenuBar", "skMenuBarItem", "skMenuBarItemText", "skPopupMenu", "skPopupMenuItem",
    "skPopupMenuItemText", "skItemText", "skTranparentOnly", "skTranparent", "skRoundMask",
    "skNoMask"};

enum TscTileStyle : std::uint8_t {
  tsTile, tsStretch, tsCenter, tsVertCenterStretch, tsVertCenterTile, tsHorzCenterStretch,
  tsHorzCenterTile
};
inline constexpr std::array<std::string_view, 7> kScTileStyleNames{
    "tsTile", "tsStretch", "tsCenter", "tsVertCenterStretch", "tsVertCenterTile",
    "tsHorzCenterStretch", "tsHorzCenterTile"};

enum TSeTextAlign : std::uint8_t {
  taTopLeft, taTopCenter, taTopRight, taLeft, taCenter, taRight, taBottomLeft, taBottomCenter,
  taBottomRight
};
inline constexpr std::array<std::string_view, 9> kSeTextAlignNames{
    "taTopLeft", "taTopCenter", "taTopRight", "taLeft", "taCenter",
    "taRight", "taBottomLeft", "taBottomCenter", "taBottomRight"};

// Scoped, because the bitmap engine has a colour named teNone; the scope
// keeps the two apart, so the shadowing warning says nothing here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class TSeTextEffect : std::uint8_t { teNone, teShadow };
#pragma GCC diagnostic pop
inline constexpr std::array<std::string_view, 2> kSeTextEffectNames{"teNone", "teShadow"};

enum TSeAction : std::uint8_t {
  sbaNone, sbaClose, sbaHelp, sbaMinimize, sbaMaximize, sbaRestore, sbaRollUp, sbaRollDown,
  sbaTray, sbaSysMenu, sbaRollPanel, sbaCustom
};
inline constexpr std::array<std::string_view, 12> kSeActionNames{
    "sbaNone", "sbaClose", "sbaHelp", "sbaMinimize", "sbaMaximize", "sbaRestore",
    "sbaRollUp", "sbaRollDown", "sbaTray", "sbaSysMenu", "sbaRollPanel", "sbaCustom"};

enum TSeRollKind : std::uint8_t { rkLeft, rkTop, rkRight, rkBottom };
inline constexpr std::array<std::string_view, 4> kSeRollKindNames{"rkLeft", "rkTop", "rkRight",
                                                                   "rkBottom"};

// Not stored; FillFont and the drawing variants go by these ordinals.
enum TSeState : std::uint8_t {
  ssNormal, ssDesign, ssMaximized, ssMinimized, ssRollup, ssHot, ssPressed, ssFocused,
  ssDisabled
};

// The reading direction an object draws its text in, copied from the
// control it draws for.
enum TSeBiDiMode : std::uint8_t {
  bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
};
