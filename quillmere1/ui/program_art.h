#pragma once

#include <string>

#include <wx/icon.h>

// The pictures compiled into the program, asked for by their resource name
// ("RESSOURCE_ICONE"). An unknown name gives an invalid icon.
wxIcon GetProgramIcon(const std::string& name);
