// The settings of the pelmora program, declared once as data: the settings file, PELMORA_*
// environment variables and flags all set the same names, and --help is generated from them.
#pragma once

#include "engine/Settings.h"

namespace app {

const engine::SettingsSpec& AppSettingsSpec();

}  // namespace app
