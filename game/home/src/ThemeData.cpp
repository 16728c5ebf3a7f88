// The JSON of the stored theme lists, compiled once here.
#include "home/ThemeData.h"

#include "engine/JsonRecord.h"

ENGINE_JSON_RECORD(home::ThemeData);
