#pragma once
// The program's icon for its windows and task-bar entry, as the program
// carries it: the design's 64 x 64 rendering, stored as premultiplied RGBA
// bytes, row after row (app/opravitelnost-64.rgba). The design and every
// icon file made from it: tools/program_icon_design.cpp, tools/draw_icons.
#include <QIcon>

namespace toolkit {

QIcon programIcon();
inline constexpr int kStoredIconSize = 64;
inline constexpr qint64 kStoredIconBytes = 4 * kStoredIconSize * kStoredIconSize;

}  // namespace toolkit
