#include "engine/gl/FontAtlas.h"

#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include <stb_truetype.h>

namespace engine::gl {

namespace {

// A run of count code points starting at first: {0x20, 95} covers 0x20 to 0x7E.
struct Range {
    char32_t first;
    int count;
};

// Baked at load, so the game's usual texts never wait for a bake or a texture upload.
constexpr Range kRanges[] = {
    {0x20, 95},     // Basic Latin
    {0xA0, 224},    // Latin-1 and Latin Extended-A
    {0x400, 256},   // Cyrillic
    {0x2010, 24},   // dashes, quotation marks, ellipsis
    {0x2030, 11},   // per mille, guillemets
    {0x20AC, 1},    // euro sign
    {0x2116, 1},    // numero sign
    {0x2190, 4},    // arrows
    {0x2500, 160},  // box drawing and block elements
    {0x25A0, 48},   // geometric shapes
};

// The position is the face index glyph() computes, bold adding 1 and italic 2, so this order must
// not change.
constexpr const char* kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};

// A file that cannot be opened gives an empty vector, which load() takes as a missing face.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FontAtlas::Glyph glyphOf(const stbtt_packedchar& c) {
    return {c.xadvance,
            c.xoff,
            -c.yoff2,
            c.xoff2,
            -c.yoff,
            c.x0 / static_cast<float>(FontAtlas::kWidth),
            c.y0 / static_cast<float>(FontAtlas::kHeight),
            c.x1 / static_cast<float>(FontAtlas::kWidth),
            c.y1 / static_cast<float>(FontAtlas::kHeight)};
}

stbtt_pack_range packRange(char32_t first, int count, stbtt_packedchar* out) {
    stbtt_pack_range pack{};
    pack.font_size = STBTT_POINT_SIZE(FontAtlas::kBakeSize);  // the em square, as font sizes mean
    pack.first_unicode_codepoint_in_range = static_cast<int>(first);
    pack.num_chars = count;
    pack.chardata_for_range = out;
    return pack;
}

}  // namespace

// The faces and the packer stay open after loading, so a glyph first asked for later finds its outline and a free
// place in the atlas.
struct FontAtlas::Baker {
    struct Face {
        std::vector<unsigned char> data;  // stbtt_fontinfo points into it
        stbtt_fontinfo info{};
        bool loaded = false;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_set<char32_t> lacking;  // asked for, not in this face or no room left
    };

    std::vector<std::uint8_t> pixels;
    stbtt_pack_context packer{};
    bool packing = false;
    std::array<Face, 4> faces;  // regular, bold, italic, bold italic
    std::uint64_t revision = 0;

    ~Baker() {
        if (packing) stbtt_PackEnd(&packer);
    }

    bool has(const Face& face, char32_t codePoint) const {
        return face.loaded && stbtt_FindGlyphIndex(&face.info, static_cast<int>(codePoint)) != 0;
    }

    // Packs every code point of the ranges the face has; false when some did not fit.
    bool bakeRanges(Face& face) {
        std::vector<std::vector<stbtt_packedchar>> chars;
        std::vector<stbtt_pack_range> ranges;
        for (const Range& range : kRanges) chars.emplace_back(static_cast<std::size_t>(range.count));
        for (std::size_t r = 0; r < std::size(kRanges); ++r)
            ranges.push_back(packRange(kRanges[r].first, kRanges[r].count, chars[r].data()));
        const bool packed =
            stbtt_PackFontRanges(&packer, face.data.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        for (std::size_t r = 0; r < std::size(kRanges); ++r)
            for (int i = 0; i < kRanges[r].count; ++i) {
                const char32_t codePoint = kRanges[r].first + static_cast<char32_t>(i);
                if (has(face, codePoint)) face.glyphs[codePoint] = glyphOf(chars[r][static_cast<std::size_t>(i)]);
            }
        return packed;
    }

    // The face's glyph, baked now when the face has it and it fits; null otherwise.
    const Glyph* find(Face& face, char32_t codePoint) {
        if (auto it = face.glyphs.find(codePoint); it != face.glyphs.end()) return &it->second;
        if (face.lacking.contains(codePoint)) return nullptr;
        stbtt_packedchar packed{};
        stbtt_pack_range range = packRange(codePoint, 1, &packed);
        if (!has(face, codePoint) || !stbtt_PackFontRanges(&packer, face.data.data(), 0, &range, 1)) {
            face.lacking.insert(codePoint);
            return nullptr;
        }
        ++revision;
        return &face.glyphs.emplace(codePoint, glyphOf(packed)).first->second;
    }
};

FontAtlas::FontAtlas() : baker_(std::make_unique<Baker>()) {}

FontAtlas::~FontAtlas() = default;

Result<std::unique_ptr<FontAtlas>> FontAtlas::load(const std::string& directory) {
    using Loaded = Result<std::unique_ptr<FontAtlas>>;
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    Baker& baker = *atlas->baker_;
    baker.pixels.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
    if (!stbtt_PackBegin(&baker.packer, baker.pixels.data(), kWidth, kHeight, 0, 1, nullptr))
        return Loaded::failure("cannot start packing the font atlas");
    baker.packing = true;
    bool packed = true;
    for (int index = 0; index < 4; ++index) {
        Baker::Face& face = baker.faces[static_cast<std::size_t>(index)];
        face.data = readFile(directory + "/" + kFaceFiles[index]);
        face.loaded = !face.data.empty() &&
                      stbtt_InitFont(&face.info, face.data.data(), stbtt_GetFontOffsetForIndex(face.data.data(), 0));
        if (!face.loaded) {
            if (index > 0) continue;  // the regular face stands in
            return Loaded::failure(std::string("cannot read the font ") + directory + "/" + kFaceFiles[index]);
        }
        if (index == 0) {
            int ascent = 0, descent = 0, gap = 0;
            stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
            float scale = stbtt_ScaleForMappingEmToPixels(&face.info, kBakeSize);
            atlas->ascent_ = static_cast<float>(ascent) * scale;
            atlas->descent_ = static_cast<float>(descent) * scale;
            atlas->lineGap_ = static_cast<float>(gap) * scale;
        }
        packed = baker.bakeRanges(face) && packed;
    }
    if (!packed) return Loaded::failure("the font's glyphs do not fit the atlas");
    return Loaded::success(std::move(atlas));
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t codePoint, bool bold, bool italic) const {
    Baker& baker = *baker_;
    Baker::Face& styled = baker.faces[(bold ? 1u : 0u) + (italic ? 2u : 0u)];
    if (const Glyph* found = baker.find(styled, codePoint)) return *found;
    Baker::Face& regular = baker.faces[0];
    if (const Glyph* found = baker.find(regular, codePoint)) return *found;
    return regular.glyphs.at(U'?');
}

const std::vector<std::uint8_t>& FontAtlas::pixels() const { return baker_->pixels; }

std::uint64_t FontAtlas::revision() const { return baker_->revision; }

}  // namespace engine::gl
