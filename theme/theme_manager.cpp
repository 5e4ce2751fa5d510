/*
 * Holds the process-wide theme state: the registered theme classes, the current theme object and
 * the clients that hear of theme changes. Every change of the current theme sends a fixed sequence
 * of messages to all clients through Broadcast. Broadcast delivers through SendTo, either as a
 * control message or by dispatch to a message target. A window callback turns system colour,
 * display and theme changes into repaint broadcasts. The free functions forward to the single
 * manager that ThemeManager creates on first use.
 */
#include "theme/theme_manager.h"

#include <algorithm>

#include "toolkit/core/class_builder.h"
#include "toolkit/core/exception.h"
#include "toolkit/core/text_utils.h"
#include "toolkit/win/control.h"
#include "toolkit/win/visual_styles.h"

const TClassInfo& TteThemeManager::StaticClass() {
  static const TClassInfo info = DeclareClass<TteThemeManager, TComponent>("TteThemeManager");
  return info;
}

TteThemeManager::TteThemeManager()
    : TComponent(nullptr), window_([this](UINT msg) {
        // On WM_THEMECHANGED, RefreshUseThemes runs before the repaint broadcast that follows.
        if (msg == WM_THEMECHANGED) RefreshUseThemes();
        if (msg == WM_SYSCOLORCHANGE || msg == WM_DISPLAYCHANGE || msg == WM_THEMECHANGED)
          Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 0);
      }) {
  // The base theme class is registered first, so content and extension lookups check it before any
  // class registered later.
  RegisterTheme(&TteTheme::StaticThemeClass());
}

TteThemeManager::~TteThemeManager() = default;

void TteThemeManager::RegisterTheme(TteThemeClass cls) {
  // There is no duplicate check. A class registered twice is listed twice, and UnregisterTheme
  // removes only its first entry.
  if (cls != nullptr) classes_.push_back(cls);
}

void TteThemeManager::UnregisterTheme(TteThemeClass cls) {
  const auto it = std::find(classes_.begin(), classes_.end(), cls);
  if (it != classes_.end()) classes_.erase(it);
}

TteThemeClass TteThemeManager::GetTheme(int index) const {
  if (index < 0 || index >= GetThemeCount()) return nullptr;
  return classes_[static_cast<std::size_t>(index)];
}

TteThemeClass TteThemeManager::GetThemeClass(const std::string& className) const {
  for (TteThemeClass cls : classes_)
    if (cls->ClassName == className) return cls;
  return nullptr;
}

bool TteThemeManager::IsThemeAvailable(TteThemeClass cls) const {
  if (cls == nullptr) return false;
  // The current theme also counts when its class derives from cls, even if cls itself is not
  // registered.
  if (current_ != nullptr && current_->ThemeClass()->InheritsFrom(*cls)) return true;
  return std::find(classes_.begin(), classes_.end(), cls) != classes_.end();
}

bool TteThemeManager::IsThemeAvailable(const std::string& themeName) const {
  if (current_ != nullptr && tk::SameText(current_->ThemeClass()->GetThemeName(), themeName)) return true;
  return std::any_of(classes_.begin(), classes_.end(),
                     [&](TteThemeClass cls) { return tk::SameText(cls->GetThemeName(), themeName); });
}

// Every variant: BEFORECHANGE, the old theme goes, the new one (if any)
// comes, CHANGETHEME when one had been current (else APPLYTHEME),
// AFTERCHANGE.
void TteThemeManager::Replace(std::unique_ptr<TteTheme> theme, bool announceAsChange) {
  // theme may be null. announceAsChange chooses CHANGETHEME over APPLYTHEME.
  current_ = std::move(theme);
  Broadcast(SNM_THEMEMESSAGE, announceAsChange ? SMP_CHANGETHEME : SMP_APPLYTHEME, 0);
  Broadcast(SNM_THEMEMESSAGE, SMP_AFTERCHANGE, 0);
}

void TteThemeManager::ChangeTheme(std::unique_ptr<TteTheme> theme) {
  Broadcast(SNM_THEMEMESSAGE, SMP_BEFORECHANGE, 0);
  const bool hadTheme = current_ != nullptr;
  // The old theme is destroyed before the new one becomes current.
  current_.reset();
  Replace(std::move(theme), hadTheme);
}

void TteThemeManager::ChangeTheme(TteThemeClass cls) {
  Broadcast(SNM_THEMEMESSAGE, SMP_BEFORECHANGE, 0);
  const bool hadTheme = current_ != nullptr;
  // Here the old theme is gone before cls->Create runs. A null class leaves no theme current but
  // still sends the apply or change message.
  current_.reset();
  Replace(cls != nullptr ? cls->Create() : nullptr, hadTheme);
}

void TteThemeManager::ChangeTheme(const std::string& themeName) {
  Broadcast(SNM_THEMEMESSAGE, SMP_BEFORECHANGE, 0);
  const bool hadTheme = current_ != nullptr;
  current_.reset();
  // An unknown name leaves no theme current.
  const auto it = std::find_if(classes_.begin(), classes_.end(),
                               [&](TteThemeClass cls) { return tk::SameText(cls->GetThemeName(), themeName); });
  Replace(it != classes_.end() ? (*it)->Create() : nullptr, hadTheme);
}

void TteThemeManager::ReleaseTheme() {
  Broadcast(SNM_THEMEMESSAGE, SMP_BEFORECHANGE, 0);
  current_.reset();
  // REMOVETHEME takes the place of the apply or change message, so clients learn that no theme
  // follows.
  Broadcast(SNM_THEMEMESSAGE, SMP_REMOVETHEME, 0);
  Broadcast(SNM_THEMEMESSAGE, SMP_AFTERCHANGE, 0);
}

void TteThemeManager::AddThemeNotification(TObject* client) {
  // Null and already-listed clients are ignored.
  if (client == nullptr || std::find(clients_.begin(), clients_.end(), client) != clients_.end()) return;
  // A client no message reaches would never hear of a theme change.
  if (dynamic_cast<TControl*>(client) == nullptr && dynamic_cast<TteMessageTarget*>(client) == nullptr)
    throw EComponentError("A theme client must be a control or a message target");
  clients_.push_back(client);
  // A late client gets APPLYTHEME at once, so it matches the theme already current.
  if (current_ != nullptr) SendTo(client, SNM_THEMEMESSAGE, SMP_APPLYTHEME, 0);
}

void TteThemeManager::RemoveThemeNotification(TObject* client) {
  const auto it = std::find(clients_.begin(), clients_.end(), client);
  if (it != clients_.end()) clients_.erase(it);
}

void TteThemeManager::Broadcast(UINT msg, WPARAM wparam, LPARAM lparam) {
  // A client may leave the list (or be destroyed and leave it) while it
  // hears the message: walk a copy and skip those no longer listed.
  const std::vector<TObject*> clients = clients_;
  for (TObject* client : clients)
    if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) SendTo(client, msg, wparam, lparam);
}

void TteThemeManager::SendTo(TObject* client, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (auto* control = dynamic_cast<TControl*>(client)) {
    // Hidden controls skip only repaint requests; every other message still reaches them.
    if (msg == SNM_THEMEMESSAGE && wparam == SMP_REPAINT && !control->Visible()) return;
    control->Perform(msg, wparam, lparam);
  } else if (auto* target = dynamic_cast<TteMessageTarget*>(client)) {
    TMessage message{msg, wparam, lparam, 0};
    target->Dispatch(message);
  }
}

// --- free functions -------------------------------------------------------------

TteThemeManager& ThemeManager() {
  // Created on the first call and destroyed at program exit.
  static TteThemeManager manager;
  return manager;
}

TteTheme* CurrentTheme() { return ThemeManager().CurrentTheme(); }

void RegisterTheme(TteThemeClass cls) { ThemeManager().RegisterTheme(cls); }
void UnregisterTheme(TteThemeClass cls) { ThemeManager().UnregisterTheme(cls); }
TteThemeClass GetThemeClass(const std::string& className) { return ThemeManager().GetThemeClass(className); }
// True only for the current theme object itself, not for another object of the same class.
bool IsThemeAvailable(const TteTheme* theme) { return theme != nullptr && theme == CurrentTheme(); }
bool IsThemeAvailable(const std::string& themeName) { return ThemeManager().IsThemeAvailable(themeName); }
void AddThemeNotification(TObject* client) { ThemeManager().AddThemeNotification(client); }
void RemoveThemeNotification(TObject* client) { ThemeManager().RemoveThemeNotification(client); }
void ChangeTheme(std::unique_ptr<TteTheme> theme) { ThemeManager().ChangeTheme(std::move(theme)); }
void ChangeTheme(const std::string& themeName) { ThemeManager().ChangeTheme(themeName); }
void ChangeTheme(TteThemeClass cls) { ThemeManager().ChangeTheme(cls); }
void ReleaseTheme() { ThemeManager().ReleaseTheme(); }

void ResetTheme() {
  if (TteTheme* theme = CurrentTheme()) theme->ResetTheme();
  // Broadcasts even with no current theme. These colour calls send 1 as lparam, while
  // RepaintThemedControls sends 0.
  ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 1);
}

void ResetThemeColors() {
  if (TteTheme* theme = CurrentTheme()) theme->ChangeThemeHueAndBrightness(0, 0);
  ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 1);
}

void ChangeThemeHue(int hue) {
  TteTheme* theme = CurrentTheme();
  // No theme or a zero shift does nothing, not even a repaint.
  if (theme == nullptr || hue == 0) return;
  theme->ChangeThemeHue(hue);
  ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 1);
}

void ChangeThemeBrightness(int brightness) {
  TteTheme* theme = CurrentTheme();
  if (theme == nullptr || brightness == 0) return;
  theme->ChangeThemeBrightness(brightness);
  ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 1);
}

void ChangeThemeHueAndBrightness(int hue, int brightness) {
  TteTheme* theme = CurrentTheme();
  if (theme == nullptr || (hue == 0 && brightness == 0)) return;
  theme->ChangeThemeHueAndBrightness(hue, brightness);
  ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 1);
}

void RepaintThemedControls() { ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_REPAINT, 0); }
void UpdateThemedControls() { ThemeManager().Broadcast(SNM_THEMEMESSAGE, SMP_CHANGETHEME, 0); }

void UpdateLinkedControls(TteCustomThemeLink* link) {
  // The link travels in both message parameters.
  ThemeManager().Broadcast(SNM_LINKCHANGED, reinterpret_cast<WPARAM>(link), reinterpret_cast<LPARAM>(link));
}

namespace {

void SendWhileDesigned(TComponent* component, WPARAM code) {
  // Only components being designed get these messages, and only while a theme is current.
  if (component == nullptr || !component->ComponentState().Contains(csDesigning) || CurrentTheme() == nullptr) return;
  TteThemeManager::SendTo(component, SNM_THEMEMESSAGE, code, 0);
}

}  // namespace

// Sends REMOVETHEME, and AfterWriteState sends APPLYTHEME. Used as a pair around writing a
// component's state, they leave the component themed again.
void BeforeWriteState(TComponent* component) { SendWhileDesigned(component, SMP_REMOVETHEME); }
void AfterWriteState(TComponent* component) { SendWhileDesigned(component, SMP_APPLYTHEME); }
