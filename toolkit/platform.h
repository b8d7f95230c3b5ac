#pragma once
// What the program does differently by system, in one place.

namespace toolkit {

// Makes the faces ready before the font database is first filled. Windows
// has none of the faces the pages ask for, so the program registers the
// page face it carries (DejaVu Sans Condensed, regular and bold) there, lest
// the texts be set in another face at other widths. Where fonts come from
// fontconfig, the system's font configuration is loaded ahead of Qt, without
// the parse of the optional rules fontconfig merely offers. Elsewhere the
// installed fonts are taken as they are.
void prepareFonts();

// Windows announces changed regional settings to every window; the program
// then re-reads its decimal separator, as on a locale change.
void watchRegionalSettings();

// A window the program has hidden stays withdrawn, whatever a window
// manager does: on X11 one that maps it again (one still finishing an
// earlier map, or one restarted after another died that left it marked
// normal) finds it withdrawn again at once. Elsewhere nothing is needed.
void keepHiddenWindowsWithdrawn();

}  // namespace toolkit
