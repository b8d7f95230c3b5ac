#pragma once
// What the program does differently on Windows, in one place. On other
// systems both do nothing: their fonts and settings are read as they are.

namespace toolkit {

// Registers the page face the program carries (DejaVu Sans Condensed,
// regular and bold): a Windows machine has none of the faces the pages ask
// for and would set their texts in another face, at other widths.
void registerEmbeddedFaces();

// Windows announces changed regional settings to every window; the program
// then re-reads its decimal separator, as on a locale change.
void watchRegionalSettings();

}  // namespace toolkit
