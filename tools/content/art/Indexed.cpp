// 256-colour PNGs for the big home-world sheets: flat cartoon colours and their antialiased edges fit a
// palette well, and an indexed file is a third of the size of a full-colour one.
#include "Home.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace art::home {

namespace {

// Reduces a full-colour image to at most 256 palette entries and writes it as an 8-bit PNG.
// SaveIndexed turns the premultiplied pixels into straight colours and counts them, splits the
// counted colours into boxes by median cut, averages each box into a palette entry, and maps each
// distinct colour to its nearest entry. Entry 0 is kept for fully transparent pixels, which leaves
// 255 for the visible ones. Colours travel packed in 32 bits with red on top and alpha at the
// bottom, and the shift 24 - 8 * k reads channel k. Sorting makes the splits independent of the
// hash map's order.
struct Colour {
    int c[4];  // straight (not premultiplied) r, g, b, a
};

// A group of colours that will share one palette entry. The weight and the lo and hi limits are
// valid only after Bounds, which must run again whenever the colours change.
struct ColourBox {
    std::vector<std::pair<uint32_t, uint32_t>> colours;  // packed colour, pixel count
    uint64_t weight = 0;
    int lo[4], hi[4];
    void Bounds() {
        for (int k = 0; k < 4; ++k) lo[k] = 255, hi[k] = 0;
        weight = 0;
        for (auto [packed, count] : colours) {
            for (int k = 0; k < 4; ++k) {
                const int v = int(packed >> (24 - 8 * k)) & 0xFF;
                lo[k] = std::min(lo[k], v), hi[k] = std::max(hi[k], v);
            }
            weight += count;
        }
    }
    // Picks the channel to split, with the alpha span counted twice: an alpha span of 60 beats a
    // red span of 100. On a tie the earlier channel wins.
    int Axis() const {
        int best = 0, span = -1;
        for (int k = 0; k < 4; ++k) {
            const int s = (hi[k] - lo[k]) * (k == 3 ? 2 : 1);  // alpha edges show most
            if (s > span) span = s, best = k;
        }
        return best;
    }
    // A box with fewer than two colours cannot be split and scores -1. The square root keeps large
    // flat areas from taking all the splits: span 100 over 900 pixels scores 3000, span 40 over
    // 10000 scores 4000.
    double Score() const {
        return colours.size() < 2 ? -1 : double(hi[Axis()] - lo[Axis()]) * std::sqrt(double(weight));
    }
};

// libpng reports errors by long jump, so the writer keeps to plain pointers.
bool WritePng8(const char* path, int w, int h, const png_color* plte, const png_byte* trns, int entries,
               const png_byte* data) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error in any later call jumps back here with a non-zero result, so this one block
    // cleans up for all of them. The null checks come first because png_jmpbuf needs a valid
    // struct.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, plte, entries);
    // One alpha value per palette entry, which lets an indexed image keep soft edges.
    png_set_tRNS(png, info, trns, entries, nullptr);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, data + size_t(y) * size_t(w));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at the close, so its result counts as part of the
    // write.
    return std::fclose(f) == 0;
}

// Each part must be within 0 to 255. The casts come before the shifts because a red of 128 or more
// would overflow a signed int.
uint32_t Pack(int r, int g, int b, int a) {
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | uint32_t(a);
}

}  // namespace

void SaveIndexed(const Output& out, Image& img, const std::string& gamePath) {
    const int w = img.width(), h = img.height();
    // Straight colours of every visible pixel; fully transparent pixels take entry 0.
    std::vector<uint32_t> pixels(size_t(w) * h);
    std::unordered_map<uint32_t, uint32_t> histogram;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = img.Row(y);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const int a = int(p >> 24);
            uint32_t packed = 0;
            if (a > 0) {
                // Undoes the premultiplication with rounding: v = 64 at a = 128 gives (16320 + 64)
                // / 128 = 128. The cap holds back any value above its alpha.
                auto un = [&](int v) { return std::min(255, (v * 255 + a / 2) / a); };
                packed = Pack(un(int(p >> 16) & 0xFF), un(int(p >> 8) & 0xFF), un(int(p) & 0xFF), a);
                // A visible pixel has a non-zero alpha byte, so its packed value cannot be 0, the
                // value that stands for transparent.
                ++histogram[packed];
            }
            pixels[size_t(y) * w + x] = packed;
        }
    }
    // Median cut into at most 255 boxes, largest weighted span first.
    std::vector<ColourBox> boxes(1);
    boxes[0].colours.assign(histogram.begin(), histogram.end());
    std::sort(boxes[0].colours.begin(), boxes[0].colours.end());  // a fixed order, whatever the hash did
    boxes[0].Bounds();
    while (boxes.size() < 255) {
        size_t pick = 0;
        double best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].Score() > best) best = boxes[i].Score(), pick = i;
        // Nothing is left to split. An image with at most 255 visible colours ends with one box
        // per colour and loses none; an image with no visible pixel stops here with its single
        // empty box.
        if (best <= 0) break;
        ColourBox& b = boxes[pick];
        const int axis = b.Axis();
        std::sort(b.colours.begin(), b.colours.end(), [axis](const auto& p, const auto& q) {
            const int vp = int(p.first >> (24 - 8 * axis)) & 0xFF,
                      vq = int(q.first >> (24 - 8 * axis)) & 0xFF;
            return vp != vq ? vp < vq : p.first < q.first;
        });
        // Takes colours while their sum stays within half the weight. Counts of 10, 30 and 20 give
        // half = 30, so the cut falls after the first: 10 against 50.
        uint64_t half = b.weight / 2, acc = 0;
        size_t cut = 0;
        while (cut < b.colours.size() - 1 && acc + b.colours[cut].second <= half)
            acc += b.colours[cut++].second;
        // If the first colour alone outweighs half, the cut would be 0 and leave this box empty.
        cut = std::max<size_t>(cut, 1);
        ColourBox other;
        // The tail must be copied before the resize drops it.
        other.colours.assign(b.colours.begin() + long(cut), b.colours.end());
        b.colours.resize(cut);
        b.Bounds();
        other.Bounds();
        // Must stay the last step, since growing the vector can invalidate the reference b.
        boxes.push_back(std::move(other));
    }
    std::vector<Colour> palette(1, Colour{{0, 0, 0, 0}});
    for (const ColourBox& b : boxes) {
        double sum[4] = {0, 0, 0, 0};
        for (auto [packed, count] : b.colours)
            for (int k = 0; k < 4; ++k) sum[k] += double((packed >> (24 - 8 * k)) & 0xFF) * count;
        Colour c;
        // The entry is the average weighted by pixel count. The floor of 1 avoids dividing by zero
        // for the empty box of a fully transparent image.
        for (int k = 0; k < 4; ++k)
            c.c[k] = int(std::lround(sum[k] / double(std::max<uint64_t>(1, b.weight))));
        palette.push_back(c);
    }
    // Each colour goes to its nearest entry (searched once per distinct colour).
    std::unordered_map<uint32_t, uint8_t> nearest;
    nearest[0] = 0;
    for (const auto& [packed, count] : histogram) {
        (void)count;
        int best = 1;
        long bestD = -1;
        // The search starts at 1 so that a visible colour cannot land on the transparent entry.
        // Alpha differences count double, as in Axis.
        for (size_t i = 1; i < palette.size(); ++i) {
            long d = 0;
            for (int k = 0; k < 4; ++k) {
                const long e = long((packed >> (24 - 8 * k)) & 0xFF) - palette[i].c[k];
                d += e * e * (k == 3 ? 2 : 1);
            }
            if (bestD < 0 || d < bestD) bestD = d, best = int(i);
        }
        nearest[packed] = uint8_t(best);
    }

    std::vector<png_color> plte;
    std::vector<png_byte> trns;
    for (const Colour& c : palette) {
        plte.push_back({png_byte(c.c[0]), png_byte(c.c[1]), png_byte(c.c[2])});
        trns.push_back(png_byte(c.c[3]));
    }
    std::vector<png_byte> data(pixels.size());
    // Each pixel is either 0 or a key of the histogram, so the lookup finds an existing entry.
    for (size_t i = 0; i < pixels.size(); ++i) data[i] = nearest[pixels[i]];
    const auto file = out.File(gamePath);
    // fopen does not create folders, so they must be made first.
    std::filesystem::create_directories(file.parent_path());
    if (!WritePng8(file.c_str(), w, h, plte.data(), trns.data(), int(plte.size()), data.data()))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art::home
