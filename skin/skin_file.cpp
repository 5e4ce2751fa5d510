// The skin-file theme's two copies of the skin, its object cache and its
// resets.
#include "skin/skin_file.h"

#include "skin/skin_filter.h"
#include "skin/skin_filter_registry.h"
#include "skin/skin_object_classes.h"
#include "toolkit/core/class_builder.h"

const TClassInfo& TTeSkinFile::StaticClass() {
  static const TClassInfo info = DeclareClass<TTeSkinFile, TteTheme>("TTeSkinFile");
  return info;
}

const TteThemeClassRec& TTeSkinFile::StaticThemeClass() {
  static const TteThemeClassRec rec = MakeThemeClass<TTeSkinFile>("TTeSkinFile", &TteTheme::StaticThemeClass());
  return rec;
}

TTeSkinFile::TTeSkinFile()
    : loaded_(std::make_shared<TSeSkinSource>()), working_(std::make_unique<TSeSkinSource>()) {
  // The base constructor reset with its own operations; now with ours.
  ResetTheme();
}

TTeSkinFile::~TTeSkinFile() { FreeObjects(); }

TSeSkinObject* TTeSkinFile::CachedObject(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return nullptr;
  return cache_[static_cast<std::size_t>(slot)];
}

void TTeSkinFile::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TTeSkinFile*>(&source);
  TteTheme::Assign(source);
  if (other == nullptr || other == this) return;
  FreeObjects();
  loaded_ = other->loaded_;
  loadedShared_ = true;
  ResetTheme();
}

TSeSkinSource& TTeSkinFile::OwnLoaded() {
  if (loadedShared_ || loaded_.use_count() > 1) {
    auto own = std::make_shared<TSeSkinSource>();
    own->AssignSharingBitmaps(*loaded_);
    loaded_ = std::move(own);
    loadedShared_ = false;
  }
  return *loaded_;
}

bool TTeSkinFile::TakeLoaded(std::shared_ptr<TSeSkinSource> skin) {
  FreeObjects();
  loaded_ = std::move(skin);
  loadedShared_ = false;
  if (loaded_->GetCount() == 0) return false;
  ResetTheme();
  return true;
}

std::shared_ptr<const TPersistent> TTeSkinFile::ShareDecodedContent() {
  loadedShared_ = true;
  return loaded_;
}

bool TTeSkinFile::LoadFromContent(const std::shared_ptr<const TPersistent>& content) {
  auto skin = std::dynamic_pointer_cast<const TSeSkinSource>(content);
  if (skin == nullptr || skin->GetCount() == 0) return false;
  // Marked as shared, so never changed in place (OwnLoaded copies first).
  FreeObjects();
  loaded_ = std::const_pointer_cast<TSeSkinSource>(std::move(skin));
  loadedShared_ = true;
  ResetTheme();
  return true;
}

void TTeSkinFile::ResetTheme() {
  // Copies of the skin go through the plain filter from here on.
  SetDefaultSkinFilter(TSeSkinFilterUncompressed::Class());
  // The working copy's own objects on the loaded bitmaps; a hue or
  // brightness gives it bitmaps of its own (ResetObjects).
  working_->AssignSharingBitmaps(*loaded_);
  ResetObjects();
  SetThemeName(loaded_->SkinName);
  TteTheme::ResetTheme();
}

void TTeSkinFile::ResetThemeColors() {
  Colors().Assign(working_->Colors());
  SysColors().Assign(working_->SysColors());
  Colors().ChangeColorsHue(Hue());
  Colors().ChangeColorsBrightness(Brightness());
}

void TTeSkinFile::ResetThemeFonts() {
  Fonts().Assign(working_->Fonts());
  Fonts().ChangeFontsHue(Hue());
  Fonts().ChangeFontsBrightness(Brightness());
}

void TTeSkinFile::FreeObjects() {
  for (int slot : {kFormClientCopy, kFormButtons, kFormButtonPaint, kToolClientCopy, kToolButtons, kToolButtonPaint})
    owned_[static_cast<std::size_t>(slot)].reset();
  cache_.fill(nullptr);
}

namespace {

// The caption buttons slot 0 (and 30) leave to the copies: the frame is
// painted without them.
constexpr TSeAction kCaptionActions[] = {sbaSysMenu, sbaClose,   sbaHelp,     sbaMinimize, sbaMaximize,
                                         sbaRestore, sbaRollUp, sbaRollDown, sbaTray};

}  // namespace

// One window tree: the tree in slot `tree`, its client placeholder in
// tree + 1, copies for button geometry and button painting in tree + 2 and
// tree + 3, and a copy of the client as loaded in tree + 4.
void TTeSkinFile::ResetWindowSlots(const char* name, int tree) {
  const auto put = [this](int slot, TSeSkinObject* object) { cache_[static_cast<std::size_t>(slot)] = object; };
  const auto own = [this, &put](int slot, TSeSkinObject* object) {
    owned_[static_cast<std::size_t>(slot)].reset(object);
    put(slot, object);
  };
  TSeSkinObject* form = working_->GetObjectByName(name);
  put(tree, form);
  if (form == nullptr) return;
  TSeSkinObject* client = form->FindObjectByKind(skClient);
  if (client != nullptr && client != form) {
    own(tree + 4, client->CreateCopy(nullptr));
    TComponent* owner = client->Owner();
    const TSeAlign align = client->Align;
    owner->RemoveComponent(client);
    delete client;
    auto* placeholder = new TSeSkinObject(owner);
    placeholder->Color = clNone;
    placeholder->Align = align;
    placeholder->Kind = skClient;
    placeholder->SetBitmaps(form->Bitmaps);
    put(tree + 1, placeholder);
    // Placed once now: a window asked for at the tree's own size never moves
    // the tree, and the new placeholder would keep empty bounds.
    form->AligningAll();
  }
  own(tree + 2, form->CreateCopy(nullptr));
  own(tree + 3, form->CreateCopy(nullptr));
  for (TSeAction action : kCaptionActions) {
    if (TSeSkinObject* button = form->FindObjectByAction(action)) button->Visible = false;
  }
}

void TTeSkinFile::ResetObjects() {
  FreeObjects();
  if (working_->GetCount() == 0) return;
  working_->ChangeSkinSourceHue(Hue());
  working_->ChangeSkinSourceBrightness(Brightness());
  ResetWindowSlots("Form", kForm);
  ResetWindowSlots("ToolWindow", kToolWindow);
  static constexpr struct {
    int slot;
    const char* name;
  } kNamed[] = {{kButton, "Button"},         {kCheckBox, "Checkbox"},      {kRadioButton, "RadioButton"},
                {kGroupBox, "GroupBox"},     {kScrollBar, "ScrollBar"},    {kProgressBar, "ProgressBar"},
                {kEdit, "Edit"},             {kComboBox, "ComboBox"},      {kTrackBar, "TrackBar"},
                {kMenuBar, "MenuBar"},       {kPopupMenu, "PopupMenu"},    {kHeader, "Header"},
                {kStatusBar, "StatusBar"},   {kTabs, "Tabs"},              {kContainer, "Container"},
                {kFrame, "Frame"},           {kScrollBox, "ScrollBox"},    {kSplitter, "Splitter"},
                {kSpinButton, "SpinButton"}, {kControlBar, "ControlBar"},  {kGrid, "Grid"},
                {kListBox, "ListBox"},       {kHint, "Hint"},              {kSpeedButton, "SpeedButton"},
                {kToolBar, "ToolBar"},       {kPanel, "Panel"},            {kBarDock, "ScrollBox"}};
  for (const auto& n : kNamed) cache_[static_cast<std::size_t>(n.slot)] = working_->GetObjectByName(n.name);
}

TSeSkinObject* TTeSkinFile::Named(const std::string& objectName) const {
  if (objectName == "default") return nullptr;
  return working_->GetObjectByName(objectName);
}

TSeSkinObject* TTeSkinFile::NamedOr(const std::string& objectName, int slot) const {
  if (TSeSkinObject* named = Named(objectName)) return named;
  return CachedObject(slot);
}

TRect TTeSkinFile::GetBounds(Name objectName) {
  if (TSeSkinObject* object = working_->GetObjectByName(objectName)) {
    if (TSeSkinObject* bounds = object->FindObjectByName("Bounds"); bounds != nullptr && bounds != object) {
      const TRect b = bounds->GetBoundsRect();
      return {b.Left, b.Top, b.Right, b.Bottom};
    }
  }
  return TteTheme::GetBounds(objectName);
}

TColor TTeSkinFile::CustomColor(Name objectName) {
  TSeSkinObject* object = nullptr;
  if (objectName.find('\\') != std::string::npos) object = working_->GetObjectByName(objectName);
  if (object == nullptr) {
    if (TSeSkinObject* custom = working_->GetObjectByName("CustomColors")) {
      object = custom->FindObjectByName(objectName);
      if (object == custom) object = nullptr;
    } else {
      object = working_->GetObjectByName(objectName);
    }
  }
  return object != nullptr ? object->Color : TteTheme::CustomColor(objectName);
}
