// Loading the stored "Aqua" theme item as the window does at start-up: the
// theme engine's current theme and the theme link's own copy, each asked of
// the theme list's item (inflate, parse, objects, links, the working copy
// and the object cache; the second shares what the first decoded), against a bare zlib inflate of the same bytes plus a memcpy
// of the decoded pixels, measured in the same run. Goal: at most 3 times.
// Then the same for the Graphite skin file, loaded as a program loads a skin
// file (one theme, read from the file's bytes), beside its own baseline.
//   skin_load_bench [ITEM [SKIN FILE]]   (default: the ones in resources/)
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "skin/skin_bitmap_records.h"
#include "skin/skin_content.h"
#include "skin/skin_file.h"
#include "skin/zlib_stream.h"
#include "bitmap/te_utils.h"
#include "skin/skin_filter.h"
#include "skin/skin_source_streams.h"
#include "theme/theme_list.h"
#include "theme/theme_manager.h"
#include "toolkit/core/memory_stream.h"
#include "tools/aqua-skin/theme_item.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

void KeepAlive(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

Bytes ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One inflate call into a buffer of the known size: zlib's own floor.
void BareInflate(const Bytes& zlibStream, Bytes& content) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("inflateInit");
    z.next_in = const_cast<Bytef*>(zlibStream.data());
    z.avail_in = static_cast<uInt>(zlibStream.size());
    z.next_out = content.data();
    z.avail_out = static_cast<uInt>(content.size());
    const int status = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("inflate");
}

std::size_t InflatedSize(const Bytes& zlibStream) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(zlibStream.data());
    z.avail_in = static_cast<uInt>(zlibStream.size());
    Bytes chunk(1 << 16);
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&z, Z_NO_FLUSH);
    }
    const std::size_t size = z.total_out;
    inflateEnd(&z);
    return size;
}

// The window's stored theme: one item of its theme list.
std::unique_ptr<TTeThemeList> StoredThemeList(const Bytes& item) {
    auto list = std::make_unique<TTeThemeList>(nullptr);
    TMemoryStream stream(item);
    list->Themes()->Add()->ReadData(stream);
    return list;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The two theme objects of the window, the engine's and the link's, each
// asked of the list's item as they are at start-up; times holds how long
// each took. The window keeps both for its lifetime, so they are freed by
// the caller, outside the time taken.
std::vector<std::unique_ptr<TteTheme>> LoadTwoCopies(TTeThemeList& list, double (&times)[2]) {
    std::vector<std::unique_ptr<TteTheme>> copies;
    for (int copy = 0; copy < 2; ++copy) {
        const auto start = Clock::now();
        int index = 0;
        std::unique_ptr<TteTheme> loaded = list.LoadEntry(index);
        times[copy] = Seconds(Clock::now() - start);
        if (loaded == nullptr) throw std::runtime_error("the theme item does not load");
        copies.push_back(std::move(loaded));
    }
    return copies;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Where one copy's time goes: the theme object made, the skin read
// (inflate, parse, objects, links), the theme's deep working copy of it
// with its object cache, and the theme freed again.
void PrintSteps(const Bytes& theme, double baseline) {
    int loadedCount = 0;
    std::vector<double> made, loadedTheme, freed, read, copy, inflated, bitmaps, content;
    for (int round = 0; round < 15; ++round) {
        auto start = Clock::now();
        auto skinFile = std::make_unique<TTeSkinFile>();
        made.push_back(Seconds(Clock::now() - start));
        TMemoryStream themeStream(theme);
        start = Clock::now();
        skinFile->LoadFromStream(themeStream);
        loadedTheme.push_back(Seconds(Clock::now() - start));
        start = Clock::now();
        skinFile.reset();
        freed.push_back(Seconds(Clock::now() - start));

        TSeSkinSource loaded;
        TMemoryStream stream(theme);
        start = Clock::now();
        LoadSkinSourceWith(TSeSkinFilterMaxCompression::Class(), loaded, stream);
        read.push_back(Seconds(Clock::now() - start));
        loadedCount = loaded.Bitmaps().Count();
        TSeSkinSource working;
        start = Clock::now();
        working.AssignSharingBitmaps(loaded);
        copy.push_back(Seconds(Clock::now() - start));

        // The read's own steps: the inflate alone, the bitmap records alone,
        // and all of the content (bitmaps, objects, tables) from memory.
        TMemoryStream compressed(Bytes(theme.begin() + 9, theme.end()));
        start = Clock::now();
        TMemoryStream decoded(InflateAll(compressed, MaxInflatedSkinSize));
        inflated.push_back(Seconds(Clock::now() - start));
        for (int i = 0; i < 5; ++i) (void)ReadString(decoded);
        TteBitmapList list;
        start = Clock::now();
        ReadSkinBitmaps(decoded, list, TSkinContentLayout::Max);
        bitmaps.push_back(Seconds(Clock::now() - start));
        decoded.SetPosition(0);
        TSeSkinSource parsed;
        start = Clock::now();
        ReadSkinContent(decoded, parsed, TSkinContentLayout::Max);
        content.push_back(Seconds(Clock::now() - start));
    }
    // The platform's part: a surface (DIB section and memory DC) for each
    // of the skin's bitmaps, as every copy of the skin makes them.
    std::vector<double> surfaces;
    for (int round = 0; round < 15; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < loadedCount; ++i) {
            TteBitmap b;
            b.SetSize(32, 32);
            KeepAlive(b.Bits());
        }
        surfaces.push_back(Seconds(Clock::now() - start));
    }
    const auto line = [baseline](const char* what, const std::vector<double>& times) {
        std::printf("  %s: %.3f ms (%.2f x)\n", what, Median(times) * 1e3, Median(times) / baseline);
    };
    line("one theme made", made);
    line("one theme's skin loaded (read, working copy, cache)", loadedTheme);
    line("one theme freed", freed);
    line("of which the skin read", read);
    line("of which the working copy", copy);
    line("the read's inflate", inflated);
    line("the read's bitmap records", bitmaps);
    line("the read's content (bitmaps, objects, tables)", content);
    std::printf("  %d bitmap surfaces made and freed: %.3f ms (%.2f x)\n", loadedCount, Median(surfaces) * 1e3,
                Median(surfaces) / baseline);
}

// A skin file through one theme's load, against a bare inflate of its
// zlib stream and a memcpy of its pixels, in alternating rounds.
void ReportSkinFile(const char* name, const Bytes& file) {
    const Bytes zlibStream(file.begin() + 9, file.end());  // after the signature and "KSLZ"
    Bytes content(InflatedSize(zlibStream));
    std::size_t pixelBytes = 0;
    {
        TTeSkinFile probe;
        TMemoryStream stream(file);
        if (!probe.LoadFromStream(stream)) throw std::runtime_error(std::string(name) + " holds no skin");
        const TteBitmapList& bitmaps = std::as_const(probe.LoadedSource()).Bitmaps();
        for (int i = 0; i < bitmaps.Count(); ++i) {
            pixelBytes += static_cast<std::size_t>(bitmaps.GetImage(i)->Width()) *
                          static_cast<std::size_t>(bitmaps.GetImage(i)->Height()) * 4;
        }
    }
    Bytes pixelsFrom(pixelBytes, 1), pixelsTo(pixelBytes);
    std::vector<double> base, load;
    for (int round = 0; round < 31; ++round) {
        auto start = Clock::now();
        BareInflate(zlibStream, content);
        std::memcpy(pixelsTo.data(), pixelsFrom.data(), pixelBytes);
        KeepAlive(content.data());
        KeepAlive(pixelsTo.data());
        base.push_back(Seconds(Clock::now() - start));
        start = Clock::now();
        {
            TTeSkinFile theme;
            TMemoryStream stream(file);
            theme.LoadFromStream(stream);
            KeepAlive(&theme);
        }
        load.push_back(Seconds(Clock::now() - start));
    }
    std::printf("%s: %zu bytes, %zu inflated, %zu bytes of pixels\n", name, file.size(), content.size(), pixelBytes);
    std::printf("  bare inflate + pixel memcpy: %.3f ms; one theme made, loaded and freed: %.3f ms (%.2f x)\n",
                Median(base) * 1e3, Median(load) * 1e3, Median(load) / Median(base));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        RegisterSkinFileTheme();
        const Bytes itemBytes = ReadFile(argc > 1 ? argv[1] : ORVA_AQUA_THEME_ITEM);
        const auto item = orva::aqua::ReadThemeItem(itemBytes);
        if (!item) throw std::runtime_error("not a theme item");
        const Bytes& theme = item->theme;
        const Bytes zlibStream(theme.begin() + 9, theme.end());  // after "_MCT\0" and "KSLZ"
        Bytes content(InflatedSize(zlibStream));

        std::size_t pixelBytes = 0;
        {
            TTeSkinFile probe;
            TMemoryStream stream(theme);
            probe.LoadFromStream(stream);
            const TteBitmapList& bitmaps = std::as_const(probe.LoadedSource()).Bitmaps();
            for (int i = 0; i < bitmaps.Count(); ++i) {
                pixelBytes += static_cast<std::size_t>(bitmaps.GetImage(i)->Width()) *
                              static_cast<std::size_t>(bitmaps.GetImage(i)->Height()) * 4;
            }
        }
        Bytes pixelsFrom(pixelBytes, 1), pixelsTo(pixelBytes);

        const auto baseline = [&] {
            BareInflate(zlibStream, content);
            std::memcpy(pixelsTo.data(), pixelsFrom.data(), pixelBytes);
            KeepAlive(content.data());
            KeepAlive(pixelsTo.data());
        };
        double times[2];
        baseline();
        LoadTwoCopies(*StoredThemeList(itemBytes), times);
        // Alternating rounds, medians: the machine is shared.
        std::vector<double> base, load, first, second;
        for (int round = 0; round < 31; ++round) {
            auto start = Clock::now();
            baseline();
            base.push_back(Seconds(Clock::now() - start));
            const auto list = StoredThemeList(itemBytes);
            start = Clock::now();
            const auto copies = LoadTwoCopies(*list, times);
            load.push_back(Seconds(Clock::now() - start));
            first.push_back(times[0]);
            second.push_back(times[1]);
            KeepAlive(copies.data());
        }
        const double baseMedian = Median(base);
        const double loadMedian = Median(load);
        const double ratio = loadMedian / baseMedian;
        std::printf("aqua item: %zu bytes, %zu inflated, %zu bytes of pixels\n", theme.size(), content.size(), pixelBytes);
        std::printf("bare inflate + pixel memcpy: %.3f ms (median of %zu)\n", baseMedian * 1e3, base.size());
        std::printf("theme and link copies loaded: %.3f ms (median)\n", loadMedian * 1e3);
        std::printf("  the first: %.3f ms (%.2f x); the second, sharing what the first decoded: %.3f ms (%.2f x)\n",
                    Median(first) * 1e3, Median(first) / baseMedian, Median(second) * 1e3, Median(second) / baseMedian);
        PrintSteps(theme, baseMedian);
        std::printf("ratio %.2f (goal <= 3.00): %s\n", ratio, ratio <= 3.0 ? "met" : "MISSED");
        ReportSkinFile("graphite file", ReadFile(argc > 2 ? argv[2] : ORVA_GRAPHITE_FILE));
        return ratio <= 3.0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skin_load_bench: %s\n", e.what());
        return 2;
    }
}
