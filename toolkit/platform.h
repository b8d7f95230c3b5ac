#pragma once
// What the program does differently by system, in one place.

namespace toolkit {

// Makes the faces ready before the font database is first filled. Windows
// and the browser have none of the faces the pages ask for, so the program
// registers the page face it carries (DejaVu Sans Condensed, regular and
// bold) there, lest the texts be set in another face at other widths. Where
// fonts come from fontconfig, the system's font configuration is loaded
// ahead of Qt, without the parse of the optional rules fontconfig merely
// offers. Elsewhere the installed fonts are taken as they are.
void prepareFonts();

// The width (a QFont stretch) the page font asks for, or 0 for none. In the
// browser the carried face is listed as the semi-condensed width of
// "DejaVu Sans", beside the wide face Qt brings along there: the page font
// asks for that width, or the wide face is taken and captions collide.
// Elsewhere the family name alone finds the face.
int pageFaceStretch();

// Windows announces changed regional settings to every window; the program
// then re-reads its decimal separator, as on a locale change.
void watchRegionalSettings();

// Called once the run loop has been told to stop. On the desktop the loop
// then returns and the program ends by itself. In the browser the loop never
// returns: the program ends here, and the page around it is told, so that it
// takes the program's picture away.
void endProgram();

// A window the program has hidden stays withdrawn, whatever a window
// manager does: on X11 one that maps it again (one still finishing an
// earlier map, or one restarted after another died that left it marked
// normal) finds it withdrawn again at once. Elsewhere nothing is needed.
void keepHiddenWindowsWithdrawn();

}  // namespace toolkit
