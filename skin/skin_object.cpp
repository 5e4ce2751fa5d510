/*
 * Implements TSeSkinObject: its published property table, bounds that are always clamped and
 * normalised, run-time settings pushed down the ownership tree, depth-first look-ups, cloning and
 * colour shifts. The Left, Top, Width and Height setters each rebuild the whole rectangle and pass
 * it to SetBoundsRect. SetBoundsRect lays out the children only when the bounds really change.
 * Assign and CreateCopy call each other to clone a whole subtree, and the bounds are copied last
 * without any layout. Only owned components that are skin objects count as children; Child gives
 * null for the others, and every walk skips them.
 */
#include "skin/skin_object.h"

#include <algorithm>
#include <span>

#include "skin/skin_object_classes.h"
#include "skin/skin_object_registry.h"
#include "skin/skin_platform.h"
#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"

void SetSkinDefaultFont(TFont& font) {
  font.SetName(L"Tahoma");
  font.SetHeight(-11);  // 8 points at 96 dots per inch
}

TSeSkinObject::TSeSkinObject(TComponent* owner)
    : TComponent(owner), Font(std::make_unique<TFont>()) {
  SetSkinDefaultFont(*Font);
}

TSeSkinObject::~TSeSkinObject() {
  // Children go while this object is still a skin object.
  DestroyComponents();
}

const TClassInfo& TSeSkinObject::StaticClass() {
  using C = TSeSkinObject;
  // The properties are built once, in a function-local static. This order is the stream order, and
  // a subclass's properties follow its parent's.
  static const TClassInfo info = DeclareClass<C, TComponent>("TSeSkinObject", [](auto& c) {
    c.Enumeration("Align", std::span(kSeAlignNames), &C::Align, &C::Align);
    c.Color("Color", &C::Color);
    c.Boolean("DrawIfOwner", &C::DrawIfOwner);
    c.Object("Font", &C::Font);
    c.Enumeration("Kind", std::span(kSeKindNames), &C::Kind, &C::Kind);
    c.Boolean("Masked", &C::Masked);
    // The four bounds properties are set through their setters, so setting one can re-lay out the
    // children.
    c.Integer("Left", &C::Left, &C::SetLeft);
    c.Integer("Top", &C::Top, &C::SetTop);
    c.Integer("Height", &C::Height, &C::SetHeight);
    c.Integer("Width", &C::Width, &C::SetWidth);
    c.Integer("MarginLeft", &C::MarginLeft);
    c.Integer("MarginRight", &C::MarginRight);
    c.Integer("MarginTop", &C::MarginTop);
    c.Integer("MarginBottom", &C::MarginBottom);
    c.Enumeration("TextAlign", std::span(kSeTextAlignNames), &C::TextAlign, &C::TextAlign);
    c.Enumeration("TextEffect", std::span(kSeTextEffectNames), &C::TextEffect, &C::TextEffect);
    c.Integer("TextMarginLeft", &C::TextMarginLeft);
    c.Boolean("TextShiftSysIton", &C::TextShiftSysIton);
    c.Integer("TextMarginRight", &C::TextMarginRight);
    c.Boolean("TextMarginRightStretch", &C::TextMarginRightStretch);
    c.Integer("TextMarginTop", &C::TextMarginTop);
  });
  return info;
}

// --- bounds ------------------------------------------------------------------

int ClampCoordinate(long long value) {
  // The value is clamped while still a long long, so a sum of two ints cannot wrap before
  // narrowing. The range is ±16,777,216.
  return static_cast<int>(std::clamp<long long>(value, -kMaxSkinCoordinate, kMaxSkinCoordinate));
}

TRect ClampRect(const TRect& r) {
  return {ClampCoordinate(r.Left), ClampCoordinate(r.Top), ClampCoordinate(r.Right), ClampCoordinate(r.Bottom)};
}

namespace {

TRect RectOf(long long left, long long top, long long width, long long height) {
  const int l = ClampCoordinate(left), t = ClampCoordinate(top);
  // The right and bottom edges are taken from the clamped left and top. Example: left 2^25 and
  // width 10 gives l = 2^24 and a right edge clamped to 2^24, so the width becomes 0.
  return {l, t, ClampCoordinate(l + width), ClampCoordinate(t + height)};
}

}  // namespace

// Each setter keeps the other three values from the current bounds.
void TSeSkinObject::SetLeft(int left) { SetBoundsRect(RectOf(left, Top(), Width(), Height())); }
void TSeSkinObject::SetTop(int top) { SetBoundsRect(RectOf(Left(), top, Width(), Height())); }
void TSeSkinObject::SetWidth(int width) { SetBoundsRect(RectOf(Left(), Top(), width, Height())); }
void TSeSkinObject::SetHeight(int height) { SetBoundsRect(RectOf(Left(), Top(), Width(), height)); }

namespace {

// Within range, a negative width or height made 0.
TRect Normalised(const TRect& r) {
  TRect n = ClampRect(r);
  // Example: {10, 0, 4, 5} becomes {10, 0, 10, 5}, a width of 0.
  if (n.Right < n.Left) n.Right = n.Left;
  if (n.Bottom < n.Top) n.Bottom = n.Top;
  return n;
}

}  // namespace

// Assign uses this to copy bounds without running layout.
void TSeSkinObject::SetBoundsFields(const TRect& r) { bounds_ = Normalised(r); }

void TSeSkinObject::SetBoundsRect(const TRect& r) {
  const TRect n = Normalised(r);
  // Setting equal bounds returns before touching PrevBounds or running layout.
  if (n == bounds_) return;
  // While Aligning runs, PrevBounds holds the old rectangle and bounds_ the new one. Afterwards
  // the two are equal.
  PrevBounds = bounds_;
  bounds_ = n;
  Aligning();
  PrevBounds = bounds_;
}

// --- run-time fields passed down the tree --------------------------------------

TSeSkinObject* TSeSkinObject::Child(int index) const {
  // dynamic_cast yields null for an owned component that is not a skin object.
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return dynamic_cast<TSeSkinObject*>(Components()[static_cast<std::size_t>(index)]);
}

namespace {

template <typename F>
void ForEachChild(const TSeSkinObject& object, F&& f) {
  for (int i = 0; i < object.Count(); ++i) {
    if (TSeSkinObject* child = object.Child(i)) f(*child);
  }
}

}  // namespace

void TSeSkinObject::SetActive(bool active) {
  // The subtree is walked only when this object's own flag changes.
  if (active_ == active) return;
  active_ = active;
  ForEachChild(*this, [active](TSeSkinObject& c) { c.SetActive(active); });
}

void TSeSkinObject::SetBitmaps(TteBitmapList* bitmaps) {
  Bitmaps = bitmaps;
  ForEachChild(*this, [bitmaps](TSeSkinObject& c) { c.SetBitmaps(bitmaps); });
}

void TSeSkinObject::SetBiDiMode(TSeBiDiMode mode) {
  BiDiMode = mode;
  ForEachChild(*this, [mode](TSeSkinObject& c) { c.SetBiDiMode(mode); });
}

void TSeSkinObject::SetParentControl(TWinControl* control) {
  // The toolkit's controls always read left to right, so BiDiMode keeps
  // whatever the theme set.
  ParentControl = control;
  ForEachChild(*this, [control](TSeSkinObject& c) { c.SetParentControl(control); });
}

void TSeSkinObject::SetState(TSeState state) {
  State = state;
  ForEachChild(*this, [state](TSeSkinObject& c) { c.SetState(state); });
}

void TSeSkinObject::SetSysButtons(TteWindowButtons buttons) {
  SysButtons = buttons;
  ForEachChild(*this, [buttons](TSeSkinObject& c) { c.SetSysButtons(buttons); });
}

void TSeSkinObject::SetCharset(int charset) {
  // The int is cast to TFontCharset as it stands; subclasses also set their extra fonts.
  Font->SetCharset(static_cast<TFontCharset>(charset));
  ForEachChild(*this, [charset](TSeSkinObject& c) { c.SetCharset(charset); });
}

void TSeSkinObject::AfterLoad() {
  ForEachChild(*this, [](TSeSkinObject& c) { c.AfterLoad(); });
}

// --- look-ups -------------------------------------------------------------------

TSeSkinObject* TSeSkinObject::FindObjectByName(std::string_view name) {
  // The whole name is tried against this object first, even when it contains a backslash.
  if (tk::SameText(Name(), name)) return this;
  const std::size_t slash = name.find('\\');
  const std::string_view head = slash == std::string_view::npos ? name : name.substr(0, slash);
  TSeSkinObject* found = nullptr;
  // The first child subtree, in child order, that holds head wins. The match may be deeper than a
  // direct child, because the search recurses.
  for (int i = 0; i < Count() && found == nullptr; ++i) {
    if (TSeSkinObject* child = Child(i)) found = child->FindObjectByName(head);
  }
  // Example: for "Caption\Close", the first Caption found is searched below for Close. If Close is
  // not there, the result is null, and no other Caption is tried.
  if (found == nullptr || slash == std::string_view::npos) return found;
  // "a\b": b is looked for below the a that was found.
  const std::string_view tail = name.substr(slash + 1);
  for (int i = 0; i < found->Count(); ++i) {
    if (TSeSkinObject* child = found->Child(i)) {
      // The tail may hold more backslashes; the recursion handles them one segment at a time.
      if (TSeSkinObject* result = child->FindObjectByName(tail)) return result;
    }
  }
  return nullptr;
}

TSeSkinObject* TSeSkinObject::FindObjectByKind(TSeKind kind) {
  if (Kind == kind) return this;
  for (int i = 0; i < Count(); ++i) {
    if (TSeSkinObject* child = Child(i)) {
      if (TSeSkinObject* result = child->FindObjectByKind(kind)) return result;
    }
  }
  return nullptr;
}

TSeSkinObject* TSeSkinObject::FindObjectByAction(TSeAction action) {
  // Two unrelated button classes carry an Action, so each is tested by its own cast.
  if (auto* b = dynamic_cast<TSeSystemButton*>(this); b != nullptr && b->Action == action) return this;
  if (auto* b = dynamic_cast<TSeSysButtonSkinObject*>(this); b != nullptr && b->Action == action) return this;
  for (int i = 0; i < Count(); ++i) {
    if (TSeSkinObject* child = Child(i)) {
      if (TSeSkinObject* result = child->FindObjectByAction(action)) return result;
    }
  }
  return nullptr;
}

namespace {

bool Inside(const TRect& r, TPoint p) {
  // The test is half-open: the right and bottom edges are outside.
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

}  // namespace

TSeSkinObject* TSeSkinObject::FindObjectByPoint(TPoint p) {
  // An invisible or skTranparent object hides its whole subtree from hit testing, because this
  // check comes before the children.
  if (!Visible || !Inside(bounds_, p) || Kind == skTranparent) return nullptr;
  // The loop runs backwards, so the child that comes later wins where children overlap.
  for (int i = Count() - 1; i >= 0; --i) {
    if (TSeSkinObject* child = Child(i)) {
      if (TSeSkinObject* result = child->FindObjectByPoint(p)) return result;
    }
  }
  return this;
}

TSeSkinObject* TSeSkinObject::FindObjectByPointAll(TPoint p) {
  if (!Inside(bounds_, p) || Kind == skTranparent) return nullptr;
  for (int i = Count() - 1; i >= 0; --i) {
    if (TSeSkinObject* child = Child(i)) {
      if (TSeSkinObject* result = child->FindObjectByPointAll(p)) return result;
    }
  }
  // These kinds let the point pass through: their children can be hit, but the object itself never
  // is. skTranparent, by contrast, blocks its whole subtree.
  if (Kind == skTranparentOnly || Kind == skRoundMask) return nullptr;
  return this;
}

// --- copies -------------------------------------------------------------------------

TSeSkinObject* TSeSkinObject::CreateCopy(TComponent* owner) const {
  // The class is looked up by name, so the copy gets this object's dynamic class.
  const TClassInfo* cls = GetSkinObjectClass(ClassName());
  if (cls == nullptr || !cls->CreateComponent) return nullptr;
  // The unique_ptr owns the new object until it has an owner or is handed back. If Assign throws,
  // the object is destroyed.
  std::unique_ptr<TComponent> made(cls->CreateComponent(nullptr));
  auto* copy = dynamic_cast<TSeSkinObject*>(made.get());
  if (copy == nullptr) return nullptr;
  copy->Assign(*this);
  // With a null owner, the caller owns the returned object.
  if (owner != nullptr) owner->InsertComponent(copy);
  made.release();
  return copy;
}

namespace {

bool IsBoundsProperty(const std::string& name) {
  // The bounds properties are skipped because Assign copies bounds_ directly at the end; going
  // through the setters would run layout on every copy.
  return name == "Left" || name == "Top" || name == "Width" || name == "Height";
}

// Copies one published property between objects of possibly different
// classes that both have it with the same kind.
void CopyProperty(const TPropInfo& from, const TPropInfo& to, const TObject& source, TObject& dest) {
  // Properties of a different kind are left as they are.
  if (from.Kind != to.Kind) return;
  // The object getter takes a non-const object, so the const is removed for that call only.
  auto& src = const_cast<TObject&>(source);
  if (const auto* get = std::get_if<TOrdinalAccess>(&from.Access)) {
    std::get<TOrdinalAccess>(to.Access).Set(dest, get->Get(source));
  } else if (const auto* str = std::get_if<TAnsiStringAccess>(&from.Access)) {
    std::get<TAnsiStringAccess>(to.Access).Set(dest, str->Get(source));
  } else if (const auto* wide = std::get_if<TWideStringAccess>(&from.Access)) {
    std::get<TWideStringAccess>(to.Access).Set(dest, wide->Get(source));
  } else if (const auto* obj = std::get_if<TObjectAccess>(&from.Access)) {
    TPersistent* s = obj->Get(src);
    TPersistent* d = std::get<TObjectAccess>(to.Access).Get(dest);
    // Object properties such as fonts and links are copied into the destination's own object
    // through Assign. A null on either side skips the property.
    if (s != nullptr && d != nullptr) d->Assign(*s);
  }
}

// Every published property of cls, its parents' first. Walked in place:
// a skin's working copy copies every object, and a list made for each
// would be as many allocations.
template <typename Visit>
void ForEachProperty(const TClassInfo& cls, Visit&& visit) {
  // The parent's properties come first, by recursion up the class chain.
  if (cls.Parent != nullptr) ForEachProperty(*cls.Parent, visit);
  for (const TPropInfo& prop : cls.Properties) visit(prop);
}

}  // namespace

void TSeSkinObject::AssignProperties(const TSeSkinObject& source) {
  // A copy of the same class (the usual case) needs no look-up by name.
  const bool sameClass = &source.ClassInfo() == &ClassInfo();
  ForEachProperty(source.ClassInfo(), [&](const TPropInfo& from) {
    if (IsBoundsProperty(from.Name)) return;
    // For objects of different classes, a property the destination lacks is skipped.
    const TPropInfo* to = sameClass ? &from : ClassInfo().FindProperty(from.Name);
    if (to != nullptr) CopyProperty(from, *to, source, *this);
  });
}

void TSeSkinObject::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TSeSkinObject*>(&source);
  if (other == nullptr) {
    // A source that is not a skin object falls back to TComponent::Assign.
    TComponent::Assign(source);
    return;
  }
  // Self-assignment returns here, because DestroyComponents below would destroy the very children
  // about to be copied.
  if (other == this) return;
  SetName(other->Name());
  AssignProperties(*other);
  Bitmaps = other->Bitmaps;
  DestroyComponents();
  // Each source child is copied with this object as owner, which recurses through the subtree. A
  // child whose class is not registered gives null and is dropped.
  ForEachChild(*other, [this](TSeSkinObject& c) { c.CreateCopy(this); });
  // The bounds are set last and without layout, so the children keep the bounds copied from the
  // source.
  SetBoundsFields(other->bounds_);
}

void TSeSkinObject::DefineProperties(TFiler& filer) {
  // All children are stored as one binary property named "Objects", read and written by the given
  // pair of functions.
  filer.DefineBinaryProperty(
      "Objects", [this](const TBytes& bytes) { ReadSkinObjectChildren(bytes, *this); },
      [this] { return WriteSkinObjectChildren(*this); }, true);
}

// --- colour shifts --------------------------------------------------------------------

TColor TSeSkinObject::ShiftColor(TColor color, int delta, bool hue) {
  // clNone, and any colour ResolveSkinColor cannot resolve, is returned unchanged.
  if (color == clNone) return color;
  const std::optional<TteColor> c = ResolveSkinColor(color);
  if (!c) return color;
  return teColorToColor(hue ? ::ChangeHue(*c, delta) : ::ChangeBrightness(*c, delta));
}

void TSeSkinObject::ShiftFont(TFont& font, int delta, bool hue) {
  font.SetColor(ShiftColor(font.Color(), delta, hue));
}

void TSeSkinObject::ChangeHue(int delta) {
  // The base shifts its own Color and Font, then recurses. Subclasses call this first and then
  // shift their extra fields.
  Color = ShiftColor(Color, delta, true);
  ShiftFont(*Font, delta, true);
  ForEachChild(*this, [delta](TSeSkinObject& c) { c.ChangeHue(delta); });
}

void TSeSkinObject::ChangeBrightness(int delta) {
  Color = ShiftColor(Color, delta, false);
  ShiftFont(*Font, delta, false);
  ForEachChild(*this, [delta](TSeSkinObject& c) { c.ChangeBrightness(delta); });
}

// --- fonts by state ----------------------------------------------------------------

void FillFont(TFont& font, const TSeSkinObject& object, TSeState state) {
  // The font comes from LookFor with the window taken as not active, so a class whose look depends
  // on activity gives its inactive font here.
  font.Assign(*object.LookFor(state, false).Font);
}
