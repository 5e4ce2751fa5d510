/*
 * Writes a Picture as a PNG through Windows Imaging Component, and reads one by loading the file
 * with ReadFileBytes and decoding it with DecodePng, both under fixed size limits. ComScope
 * initialises COM for one WritePng call, and ComPtr releases each interface it owns when it goes
 * out of scope. Failures become std::runtime_error naming the file.
 */
#include "tools/skin-tool/png_file.h"

#include <windows.h>
#include <wincodec.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "tools/skin-tool/file_bytes.h"
#include "tools/skin-tool/png_decoder.h"

namespace orva::skintool {

namespace {

// A skin's pictures are small; these only keep a wrong file from being
// read or inflated whole.
constexpr std::uintmax_t kMaxPngFileSize = 64u * 1024u * 1024u;
constexpr std::size_t kMaxPngPixels = 16u * 1024u * 1024u;

// Owns one COM interface pointer.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    // Moving leaves the source empty, so only one owner ever releases; copies are refused.
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr& operator=(ComPtr&&) = delete;
    ~ComPtr() {
        if (p_ != nullptr) p_->Release();
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    // Gives the slot for a creating call to fill; whatever the ComPtr held before is not released.
    T** put() { return &p_; }

private:
    T* p_ = nullptr;
};

// COM for the calls of one operation; a thread that has it already keeps it.
class ComScope {
public:
    // SUCCEEDED covers both a first initialisation and one already made on this thread, and each
    // needs a matching CoUninitialize; a failure, as for a thread in another apartment mode,
    // leaves COM as it was.
    ComScope() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        if (ok_) CoUninitialize();
    }

private:
    bool ok_;
};

std::wstring Wide(const std::string& path) {
    if (path.empty()) return {};
    // The first call only measures the wide length, with the ANSI code page; an empty path returns
    // early because a zero length cannot be converted.
    const int n = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), out.data(), n);
    return out;
}

void Check(HRESULT hr, const char* what, const std::string& path) {
    if (FAILED(hr)) throw std::runtime_error(std::string("cannot ") + what + " " + path);
}

ComPtr<IWICImagingFactory> Factory(const std::string& path) {
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           reinterpret_cast<void**>(factory.put())),
          "start the PNG codec for", path);
    return factory;
}

}  // namespace

void WritePng(const std::string& path, const Picture& picture) {
    // Declared first so that it is destroyed last, after every ComPtr below has released its
    // interface.
    ComScope com;
    auto factory = Factory(path);
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(stream.put()), "write", path);
    Check(stream->InitializeFromFilename(Wide(path).c_str(), GENERIC_WRITE), "write", path);
    ComPtr<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put()), "encode", path);
    Check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache), "encode", path);
    ComPtr<IWICBitmapFrameEncode> frame;
    Check(encoder->CreateNewFrame(frame.put(), nullptr), "encode", path);
    Check(frame->Initialize(nullptr), "encode", path);
    Check(frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height)), "encode", path);
    // SetPixelFormat may replace the format with the nearest one the encoder supports, so the
    // result is checked.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    Check(frame->SetPixelFormat(&format), "encode", path);
    if (format != GUID_WICPixelFormat32bppBGRA) throw std::runtime_error("cannot encode 32-bit pixels in " + path);
    // Picture pixels are 0xAARRGGBB words, which in little-endian memory are the B, G, R, A bytes
    // of 32bppBGRA, four bytes per pixel with no row padding.
    const UINT stride = static_cast<UINT>(picture.width) * 4;
    const UINT size = stride * static_cast<UINT>(picture.height);
    // WritePixels takes a non-const buffer but only reads it.
    auto* bytes = const_cast<BYTE*>(reinterpret_cast<const BYTE*>(picture.pixels.data()));
    Check(frame->WritePixels(static_cast<UINT>(picture.height), stride, size, bytes), "encode", path);
    // The frame is committed before the encoder, which then finishes writing the stream.
    Check(frame->Commit(), "encode", path);
    Check(encoder->Commit(), "write", path);
}

Picture ReadPng(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path, kMaxPngFileSize, "too large for a skin's picture");
    auto decoded = DecodePng(bytes, kMaxPngPixels);
    if (auto* error = std::get_if<std::string>(&decoded)) throw std::runtime_error(*error);
    return std::get<Picture>(std::move(decoded));
}

}  // namespace orva::skintool
