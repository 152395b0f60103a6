// The settings entries as plain values live in settings/store/, apart from
// the windows, so the toolkit-free core can hold them.
// FIXME: only keeps the files that still name this path compiling; include
// settings/store/stored_settings.h instead, and this header goes.
#pragma once

#include "settings/store/stored_settings.h"
