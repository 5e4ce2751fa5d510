/*
 * Builds a grid of theme thumbnails, first from the theme list and then from the skin files of a
 * folder, and switches the window's theme when one is clicked or the cycle timer steps on.
 * AddEntry places each entry by its position in entries_ and wires its click to Choose. Choose
 * applies the entry's list index or file path to both the engine and the frame link, and records
 * chosen_, where cycling continues. Hue and brightness shifts add a step to the engine's current
 * delta, apply the sum to both, and refresh the label.
 */
#include "gallery/theme_picker.h"

#include <windows.h>

#include <algorithm>

#include "theme/theme_manager.h"
#include "toolkit/win/code_page.h"

namespace {

// The thumbnails' size and the gap between them.
constexpr int kThumbWidth = 88, kThumbHeight = 72, kGap = 8, kColumns = 2;
constexpr int kCycleButtonHeight = 28;

// Converts UTF-8 to UTF-16. A buffer of one unit per input byte is enough, because no UTF-8 byte
// yields more than one UTF-16 unit. The result is cut to the count written, so a failed conversion
// (n of 0) gives an empty string.
std::wstring Widen(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(std::max(n, 0)));
  return wide;
}

// Searches the folder once per extension and skips directories; an extension with no match adds
// nothing. The merged names are sorted by wide-character value and duplicates are dropped.
std::vector<std::wstring> SkinFilesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  for (const std::wstring& extension : TThemePicker::SkinFileExtensions()) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*." + extension).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

const std::vector<std::wstring>& TThemePicker::SkinFileExtensions() {
  static const std::vector<std::wstring> extensions = {L"uskn", L"kskn", L"xskn", L"mskn"};
  return extensions;
}

TThemePicker::TThemePicker(TThemePickerParts parts) : parts_(std::move(parts)) {
  cycle_.SetInterval(kCycleMs);
  // Steps to the next entry and wraps: with three entries and chosen_ 2, the next is 0.
  // ToggleCycling starts the timer only when there are at least two entries.
  cycle_.OnTimer = [this] { Choose((chosen_ + 1) % static_cast<int>(entries_.size())); };
}

TThemePicker::~TThemePicker() {
  // The form frees the thumbnails and the button after the picker: none may
  // call it then.
  cycle_.SetEnabled(false);
  // The click handlers capture this, so they are cleared before the picker goes.
  for (const Entry& entry : entries_) entry.Preview->OnClick = nullptr;
  if (cycle_button_ != nullptr) cycle_button_->OnClick = nullptr;
}

void TThemePicker::Populate(const std::wstring& folder, int left, int top) {
  // With no theme list, only skin files are offered.
  const int stored = parts_.Stored != nullptr ? parts_.Stored->Themes()->Count() : 0;
  for (int i = 0; i < stored; ++i) {
    auto* link = new TTeThemeLink(parts_.Parent);
    link->SetThemeList(parts_.Stored);
    link->SetThemeIndex(i);
    AddEntry({.Name = Widen(parts_.Stored->Themes()->GetItem(i)->GetThemeStore()), .StoredIndex = i, .File = {}, .Preview = nullptr},
             link, left, top);
  }
  for (const std::wstring& name : SkinFilesIn(folder)) {
    // The file streams open names in the system's code page. The thumbnail's
    // own link loads the file once; a file it cannot load is no skin.
    const std::string path = WideToAnsi(folder + L"\\" + name);
    auto* link = new TTeThemeLink(parts_.Parent);
    link->SetThemeFile(path);
    if (link->GetTheme() == nullptr) {
      delete link;
      parts_.Log(L"Not a skin: " + name);
      continue;
    }
    AddEntry({.Name = Widen(link->GetTheme()->ThemeName()), .StoredIndex = -1, .File = path, .Preview = nullptr}, link,
             left, top);
  }
  // This only marks the first thumbnail. The engine's theme and the frame link's theme stay as
  // they are until Choose runs.
  if (!entries_.empty()) entries_.front().Preview->SetChecked(true);
  // Rows round up: five entries in two columns take three rows, so the button's top is top + 3 *
  // (72 + 8) = top + 240.
  const int rows = (static_cast<int>(entries_.size()) + kColumns - 1) / kColumns;
  if (entries_.size() > 1) AddCycleButton(left, top + rows * (kThumbHeight + kGap));
  ShowShift();
}

void TThemePicker::AddCycleButton(int left, int top) {
  cycle_button_ = new TTeButton(parts_.Parent);
  cycle_button_->SetCaption(L"Cycle skins");
  cycle_button_->SetBounds(left, top, kColumns * kThumbWidth + (kColumns - 1) * kGap, kCycleButtonHeight);
  cycle_button_->OnClick = [this](TObject*) { ToggleCycling(); };
  cycle_button_->SetParent(parts_.Parent);
}

void TThemePicker::ToggleCycling() {
  if (entries_.size() < 2) return;
  const bool on = !cycle_.Enabled();
  cycle_.SetEnabled(on);
  if (cycle_button_ != nullptr) cycle_button_->SetCaption(on ? L"Stop cycling" : L"Cycle skins");
  parts_.Log(on ? L"Cycling skins" : L"Cycling stopped");
}

// Stored themes and files share one index sequence, so index 3 goes to column 1, row 1, at (left +
// 96, top + 80). The index is captured by value, so each click chooses its own entry.
void TThemePicker::AddEntry(Entry entry, TTeThemeLink* link, int left, int top) {
  const int index = static_cast<int>(entries_.size());
  auto* preview = new TTeThemePreview(parts_.Parent);
  preview->SetCaption(entry.Name);
  preview->SetThemeLink(link);
  preview->SetBounds(left + (index % kColumns) * (kThumbWidth + kGap), top + (index / kColumns) * (kThumbHeight + kGap),
                     kThumbWidth, kThumbHeight);
  preview->OnClick = [this, index](TObject*) { Choose(index); };
  preview->SetParent(parts_.Parent);
  entry.Preview = preview;
  entries_.push_back(std::move(entry));
}

void TThemePicker::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  const Entry& entry = entries_[static_cast<std::size_t>(index)];
  // Stored themes are applied by list index and skins by file path, each to the engine and the
  // frame link alike.
  if (entry.StoredIndex >= 0) {
    parts_.Engine->SetThemeIndex(entry.StoredIndex);
    parts_.FrameLink->SetThemeIndex(entry.StoredIndex);
  } else {
    parts_.Engine->SetThemeFile(entry.File);
    parts_.FrameLink->SetThemeFile(entry.File);
  }
  // Recorded so that cycling continues from an entry chosen by hand.
  chosen_ = index;
  // Entries are compared by address, so exactly the chosen thumbnail ends up checked.
  for (const Entry& e : entries_) e.Preview->SetChecked(&e == &entry);
  parts_.Log(L"Theme " + entry.Name);
}

void TThemePicker::ShiftHue(int step) {
  // The new value is the engine's current delta plus step; no bound is applied here before both
  // targets get it.
  const int hue = parts_.Engine->DeltaHue() + step;
  parts_.Engine->SetDeltaHue(hue);
  parts_.FrameLink->SetDeltaHue(hue);
  ShowShift();
  parts_.Log(L"Hue " + std::to_wstring(hue));
}

void TThemePicker::ShiftBrightness(int step) {
  const int brightness = parts_.Engine->DeltaBrightness() + step;
  parts_.Engine->SetDeltaBrightness(brightness);
  parts_.FrameLink->SetDeltaBrightness(brightness);
  ShowShift();
  parts_.Log(L"Brightness " + std::to_wstring(brightness));
}

void TThemePicker::ShowShift() {
  if (parts_.ShiftLabel == nullptr) return;
  parts_.ShiftLabel->SetCaption(L"Hue " + std::to_wstring(parts_.Engine->DeltaHue()) + L", brightness " +
                                std::to_wstring(parts_.Engine->DeltaBrightness()));
}
