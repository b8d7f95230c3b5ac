/*
 * Keeps a fixed table of picture records. pictureCatalogue exposes the whole table in its written
 * order. findPicture scans it linearly and returns a copy of the first record whose id matches, or
 * nullopt. Every string view points at a literal, so records stay valid for the whole run.
 */
#include "picture_catalogue.h"

#include <array>

namespace exercise {

namespace {

// The count 17 is written by hand and has to agree with the rows; more rows than that will not
// compile.
constexpr std::array<PictureInfo, 17> kPictures{{
    // id                 w    h   bpp  what it shows
    {"SymG",             20,  18, 24, "G"},
    {"SymTo",            19,  16, 24, "T_o"},
    {"SymMu",            15,  21, 24, "μ"},
    {"SymAlpha",         12,  16, 24, "α"},
    {"SymLambda",         9,  15, 24, "λ"},
    {"SymSmallG",        15,  17, 24, "g"},
    {"EqRepairCdf",     116,  29,  8, "G(t) = 1 − e^(−μ·t)"},
    {"EqRepairDensity",  93,  24,  8, "g(t) = μ·e^(−μt)"},
    {"EqMuFromCdf",     131,  41,  8, "μ = −(1/t)·ln(1 − G(t))"},
    {"EqToFromMu",       55,  45,  8, "T_O = 1/μ"},
    {"EqMuFromTo",       51,  45,  8, "μ = 1/T_o"},
    {"EqTimeAtMost",    132,  45,  8, "t ≤ −(1/μ)·ln(1 − G(t))"},
    {"EqTimeAtLeast",   132,  45,  8, "t ≥ −(1/μ)·ln(1 − G(t))"},
    {"EqTEqualsTo",      49,  30,  8, "t = T_o"},
    {"EqRepairRate",    100,  45,  8, "μ(t) = g(t)/(1 − G(t))"},
    {"EqMuFromDensity",  73,  48,  8, "μ = g/e^(−μ·t)"},
    {"LogoStrip",       181,  75,  8, "Operační program Lumeris"},
}};

}  // namespace

// A view over the static table; no record is copied.
std::span<const PictureInfo> pictureCatalogue() { return kPictures; }

// Ids are compared exactly, so case matters.
std::optional<PictureInfo> findPicture(std::string_view id)
{
    for (const PictureInfo& p : kPictures)
        if (p.id == id) return p;
    return std::nullopt;
}

}  // namespace exercise
