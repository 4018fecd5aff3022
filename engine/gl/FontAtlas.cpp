#include "engine/gl/FontAtlas.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace engine::gl {

namespace {

struct Range {
    char32_t first;
    int count;
};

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

constexpr const char* kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

Result<std::unique_ptr<FontAtlas>> FontAtlas::load(const std::string& directory) {
    using Loaded = Result<std::unique_ptr<FontAtlas>>;
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->pixels_.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
    stbtt_pack_context packer;
    if (!stbtt_PackBegin(&packer, atlas->pixels_.data(), kWidth, kHeight, 0, 1, nullptr))
        return Loaded::failure("cannot start packing the font atlas");
    bool packed = true;
    for (int face = 0; face < 4; ++face) {
        std::vector<unsigned char> data = readFile(directory + "/" + kFaceFiles[face]);
        stbtt_fontinfo info;
        if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
            if (face > 0) continue;  // the regular face stands in
            stbtt_PackEnd(&packer);
            return Loaded::failure(std::string("cannot read the font ") + directory + "/" + kFaceFiles[face]);
        }
        if (face == 0) {
            int ascent = 0, descent = 0, gap = 0;
            stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
            float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeSize);
            atlas->ascent_ = static_cast<float>(ascent) * scale;
            atlas->descent_ = static_cast<float>(descent) * scale;
            atlas->lineGap_ = static_cast<float>(gap) * scale;
        }
        std::vector<std::vector<stbtt_packedchar>> chars;
        std::vector<stbtt_pack_range> ranges;
        for (const Range& range : kRanges) chars.emplace_back(static_cast<std::size_t>(range.count));
        for (std::size_t r = 0; r < std::size(kRanges); ++r) {
            stbtt_pack_range pack{};
            pack.font_size = STBTT_POINT_SIZE(kBakeSize);  // the em square, as font sizes mean
            pack.first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
            pack.num_chars = kRanges[r].count;
            pack.chardata_for_range = chars[r].data();
            ranges.push_back(pack);
        }
        packed =
            stbtt_PackFontRanges(&packer, data.data(), 0, ranges.data(), static_cast<int>(ranges.size())) && packed;
        for (std::size_t r = 0; r < std::size(kRanges); ++r)
            for (int i = 0; i < kRanges[r].count; ++i) {
                char32_t codePoint = kRanges[r].first + static_cast<char32_t>(i);
                if (stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint)) == 0) continue;
                const stbtt_packedchar& c = chars[r][static_cast<std::size_t>(i)];
                atlas->faces_[static_cast<std::size_t>(face)][codePoint] = Glyph{c.xadvance,
                                                                                 c.xoff,
                                                                                 -c.yoff2,
                                                                                 c.xoff2,
                                                                                 -c.yoff,
                                                                                 c.x0 / static_cast<float>(kWidth),
                                                                                 c.y0 / static_cast<float>(kHeight),
                                                                                 c.x1 / static_cast<float>(kWidth),
                                                                                 c.y1 / static_cast<float>(kHeight)};
            }
    }
    stbtt_PackEnd(&packer);
    if (!packed) return Loaded::failure("the font's glyphs do not fit the atlas");
    return Loaded::success(std::move(atlas));
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t codePoint, bool bold, bool italic) const {
    const auto& styled = faces_[(bold ? 1u : 0u) + (italic ? 2u : 0u)];
    if (auto it = styled.find(codePoint); it != styled.end()) return it->second;
    const auto& regular = faces_[0];
    if (auto it = regular.find(codePoint); it != regular.end()) return it->second;
    return regular.at(U'?');
}

}  // namespace engine::gl
