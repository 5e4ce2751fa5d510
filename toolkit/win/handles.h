#pragma once
// One move-only owner for every kernel and GDI handle; non-owning use is a
// plain handle value. A moved-from or reset owner holds the null value, so a
// second release is harmless.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <utility>

namespace tk {

template <typename Traits>
class UniqueHandle {
 public:
  using handle_type = typename Traits::handle_type;

  UniqueHandle() = default;
  explicit UniqueHandle(handle_type h) : h_(h) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : h_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  handle_type get() const { return h_; }
  bool valid() const { return h_ != Traits::null(); }
  handle_type release() { return std::exchange(h_, Traits::null()); }
  void reset(handle_type h = Traits::null()) {
    handle_type old = std::exchange(h_, h);
    if (old != Traits::null()) Traits::close(old);
  }

 private:
  handle_type h_ = Traits::null();
};

// Kernel handles whose "none" value is INVALID_HANDLE_VALUE (files, ports).
struct FileHandleTraits {
  using handle_type = HANDLE;
  static HANDLE null() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { CloseHandle(h); }
};
using WinHandle = UniqueHandle<FileHandleTraits>;

template <typename T>
struct GdiObjectTraits {
  using handle_type = T;
  static T null() { return nullptr; }
  static void close(T h) { DeleteObject(h); }
};
template <typename T>
using GdiObject = UniqueHandle<GdiObjectTraits<T>>;
using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Bitmap = GdiObject<HBITMAP>;
using Region = GdiObject<HRGN>;

struct MemoryDCTraits {
  using handle_type = HDC;
  static HDC null() { return nullptr; }
  static void close(HDC h) { DeleteDC(h); }
};
using MemoryDC = UniqueHandle<MemoryDCTraits>;

struct IconTraits {
  using handle_type = HICON;
  static HICON null() { return nullptr; }
  static void close(HICON h) { DestroyIcon(h); }
};
using Icon = UniqueHandle<IconTraits>;

struct RegKeyTraits {
  using handle_type = HKEY;
  static HKEY null() { return nullptr; }
  static void close(HKEY h) { RegCloseKey(h); }
};
using RegKey = UniqueHandle<RegKeyTraits>;

// Owns a window: destroys it with the owner unless the window went first.
// Unlike the other owners it keeps the handle while DestroyWindow runs, so
// the window's own WM_DESTROY and WM_NCDESTROY handlers can still ask for it;
// the code that handles WM_NCDESTROY of a window it owns calls release().
class Window {
 public:
  Window() = default;
  explicit Window(HWND wnd) : wnd_(wnd) {}
  ~Window() { Destroy(); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  Window(Window&& other) noexcept : wnd_(other.release()) {}
  Window& operator=(Window&& other) noexcept {
    if (this != &other) {
      Destroy();
      wnd_ = other.release();
    }
    return *this;
  }

  HWND get() const { return wnd_; }
  bool valid() const { return wnd_ != nullptr; }
  // Forgets the window without destroying it.
  HWND release() { return std::exchange(wnd_, nullptr); }
  void Destroy() {
    if (wnd_ == nullptr) return;
    DestroyWindow(wnd_);
    wnd_ = nullptr;
  }

 private:
  HWND wnd_ = nullptr;
};

// A window's DC for the length of a scope: of its client area, or of the
// whole window, frame included (GetWindowDC).
class WindowDC {
 public:
  enum Area : bool { Client, Whole };
  explicit WindowDC(HWND wnd, Area area = Client) : wnd_(wnd), dc_(area == Whole ? GetWindowDC(wnd) : GetDC(wnd)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(wnd_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND wnd_;
  HDC dc_;
};

// BeginPaint/EndPaint for the length of a scope.
class PaintDC {
 public:
  explicit PaintDC(HWND wnd) : wnd_(wnd) { dc_ = BeginPaint(wnd, &ps_); }
  ~PaintDC() { EndPaint(wnd_, &ps_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  HDC get() const { return dc_; }
  const RECT& dirty() const { return ps_.rcPaint; }

 private:
  HWND wnd_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// The state of a DC (clip, origins, selected objects) put back at the end of
// a scope, however it ends.
class SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~SavedDC() {
    if (saved_ != 0) RestoreDC(dc_, saved_);
  }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// Selects a GDI object into a DC and puts the previous one back.
class SelectScope {
 public:
  SelectScope(HDC dc, HGDIOBJ obj) : dc_(dc), old_(obj ? SelectObject(dc, obj) : nullptr) {}
  ~SelectScope() {
    if (old_) SelectObject(dc_, old_);
  }
  SelectScope(const SelectScope&) = delete;
  SelectScope& operator=(const SelectScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

struct ImageListTraits {
  using handle_type = HIMAGELIST;
  static HIMAGELIST null() { return nullptr; }
  static void close(HIMAGELIST h) { ImageList_Destroy(h); }
};
using ImageList = UniqueHandle<ImageListTraits>;

struct ModuleTraits {
  using handle_type = HMODULE;
  static HMODULE null() { return nullptr; }
  static void close(HMODULE h) { FreeLibrary(h); }
};
using Module = UniqueHandle<ModuleTraits>;

// A function of a loaded library, as the type the caller names; null when
// the library or the function is missing.
template <class Function>
Function LibraryFunction(const Module& module, const char* name) {
  if (!module.valid()) return nullptr;
  // GetProcAddress hands back a generic pointer; the cast names its type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module.get(), name)));
}

// Shell_NotifyIconW from the shell's library, loaded at the first call and
// kept until the process ends: a program that never shows a tray icon never
// loads the shell (and what it brings along) at start-up. FALSE when the
// library or the function cannot be found.
BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAW* data);

struct WindowsHookTraits {
  using handle_type = HHOOK;
  static HHOOK null() { return nullptr; }
  static void close(HHOOK h) { UnhookWindowsHookEx(h); }
};
using WindowsHook = UniqueHandle<WindowsHookTraits>;

// An icon in the notification area: shown by Show, gone with its owner.
// The shell keeps a copy of the picture, so the icon handed over need not
// outlive the call.
class TrayIcon {
 public:
  TrayIcon() = default;
  ~TrayIcon() { Remove(); }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  TrayIcon(TrayIcon&& other) noexcept : data_(other.data_), shown_(std::exchange(other.shown_, false)) {}
  TrayIcon& operator=(TrayIcon&& other) noexcept {
    if (this != &other) {
      Remove();
      data_ = other.data_;
      shown_ = std::exchange(other.shown_, false);
    }
    return *this;
  }

  // Adds the icon (window and id name it; the window gets callbackMessage
  // for the mouse over it), or changes it when shown. The tip is cut to
  // what the record holds. False when the shell refused it.
  bool Show(HWND wnd, UINT id, UINT callbackMessage, HICON icon, const std::wstring& tip) {
    if (shown_ && (wnd != data_.hWnd || id != data_.uID)) Remove();
    data_ = {};
    data_.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data_.hWnd = wnd;
    data_.uID = id;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
    const std::size_t length = std::min(tip.size(), std::size(data_.szTip) - 1);
    std::copy_n(tip.begin(), length, data_.szTip);
    const BOOL done = ShellNotifyIcon(shown_ ? NIM_MODIFY : NIM_ADD, &data_);
    if (!shown_) shown_ = done != FALSE;
    return done != FALSE;
  }
  void Remove() {
    if (!shown_) return;
    ShellNotifyIcon(NIM_DELETE, &data_);
    shown_ = false;
  }
  bool shown() const { return shown_; }
  std::wstring tip() const { return data_.szTip; }

 private:
  NOTIFYICONDATAW data_{};
  bool shown_ = false;
};

}  // namespace tk
