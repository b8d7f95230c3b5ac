#pragma once
// The fixed pictures of the program: quantity symbols, formulas and the logo
// strip. Each has an identifier, its pixel size and colour depth, and a plain
// text of what it shows (for screen readers). The images themselves are
// embedded resources, one file per identifier under pictures/.
#include <optional>
#include <span>
#include <string_view>

namespace exercise {

struct PictureInfo {
    std::string_view id;     // "EqRepairCdf"; also the file name without ".png"
    int width;
    int height;
    int bitsPerPixel;        // 24 for the symbols, 8 (palette) for formulas and logo
    std::string_view text;   // "G(t) = 1 − e^(−μ·t)"
};

std::span<const PictureInfo> pictureCatalogue();
std::optional<PictureInfo> findPicture(std::string_view id);

}  // namespace exercise
