/*
 * Renders one named skin object into a Picture at a requested size and state. The object is drawn
 * twice: first onto a canvas filled with a key colour, then onto a canvas holding the form's
 * client background. Each pixel still holding the key after the first pass comes out fully
 * transparent. Every other pixel takes its colour from the second pass, with full alpha.
 */
#include "tools/skin-tool/skin_render.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace orva::skintool {

namespace {

// StateNames lists the names in this table's order.
constexpr std::array<std::pair<const char*, TSeState>, 8> kStates{{
    {"normal", ssNormal},
    {"hot", ssHot},
    {"pressed", ssPressed},
    {"focused", ssFocused},
    {"disabled", ssDisabled},
    {"maximized", ssMaximized},
    {"minimized", ssMinimized},
    {"rollup", ssRollup},
}};

// Pixels are compared with the key on their RGB only; kRgbMask drops the alpha byte.
constexpr TteColor kKey = 0x007F007F;
constexpr TteColor kRgbMask = 0x00FFFFFF;

void DrawAt(TSeSkinObject& object, TteBitmap& canvas, const RenderRequest& request) {
    // The bounds are restored after drawing, so the first pass does not change the layout that the
    // second pass starts from; state, active flag and caption buttons are left as set.
    const TRect saved = object.GetBoundsRect();
    // Every caption button a window can show, so a form shows them all.
    object.SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    object.SetState(request.state);
    object.SetActive(request.active);
    object.SetBoundsRect({0, 0, request.width, request.height});
    // A tree just read has not been laid out: when its stored bounds are
    // the ones asked for, placing it lays out nothing.
    object.AligningAll();
    object.Draw(canvas, {});
    object.SetBoundsRect(saved);
}

// What controls sit on: the form's client object tiled over the canvas.
void DrawBackground(const TSeSkinSource& source, TteBitmap& canvas) {
    canvas.Clear(0xFFFFFFFF);
    TSeSkinObject* form = source.GetForm();
    TSeSkinObject* client = form != nullptr ? form->FindObjectByKind(skClient) : nullptr;
    if (client == nullptr) return;
    // A parentless copy is placed and drawn, so the form's own client object keeps its bounds; the
    // unique_ptr deletes the copy.
    std::unique_ptr<TSeSkinObject> copy(client->CreateCopy(nullptr));
    if (copy == nullptr) return;
    copy->AfterLoad();
    copy->SetBoundsRect({0, 0, canvas.Width(), canvas.Height()});
    copy->Draw(canvas, {});
}

}  // namespace

std::optional<TSeState> StateByName(const std::string& name) {
    for (const auto& [n, state] : kStates) {
        if (name == n) return state;
    }
    return std::nullopt;
}

std::string StateNames() {
    std::string names;
    for (const auto& [n, state] : kStates) names += (names.empty() ? "" : ", ") + std::string(n);
    return names;
}

Picture RenderObject(TSeSkinSource& source, const RenderRequest& request) {
    TSeSkinObject* object = source.GetObjectByName(request.path);
    if (object == nullptr) throw std::runtime_error("the skin has no object \"" + request.path + "\"");
    TteBitmap covered;
    covered.SetSize(request.width, request.height);
    covered.Clear(kKey);
    DrawAt(*object, covered, request);
    TteBitmap shown;
    shown.SetSize(request.width, request.height);
    DrawBackground(source, shown);
    DrawAt(*object, shown, request);

    Picture picture{request.width, request.height, {}};
    const std::size_t count = static_cast<std::size_t>(request.width) * static_cast<std::size_t>(request.height);
    picture.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A pixel the object itself draws in exactly the key colour also counts as untouched and
        // becomes transparent.
        const bool untouched = (covered.Bits()[i] & kRgbMask) == kKey;
        // Any translucency is already blended over the background in the second pass, so the
        // result is made opaque.
        picture.pixels[i] = untouched ? 0u : (shown.Bits()[i] | 0xFF000000u);
    }
    return picture;
}

}  // namespace orva::skintool
