#pragma once
// The pages' tables as JSON (page_tables.cpp), for a back end whose pages
// are created and whose later pages exist.
#include <string>

#include "../../toolkit/controls.h"

std::string pageTables();

// What a screen reader is given as a control's name and description: each
// back end the tables are built over says it its own way.
std::string spokenName(const toolkit::TControl& control);
std::string spokenDescription(const toolkit::TControl& control);
