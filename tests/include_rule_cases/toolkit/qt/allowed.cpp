// The Qt back end uses Qt as it needs.
#include <QWidget>

#include "../controls.h"

QWidget* backEndWidget = nullptr;
