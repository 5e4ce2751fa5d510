#pragma once
#include <string>

namespace tk {
// The modal message box with one OK button, captioned with the
// application's title; returns when the user dismisses it.
void ShowMessage(const std::wstring& text);
}  // namespace tk
