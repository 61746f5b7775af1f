// GLViewImpl lives with GLView.
#pragma once

#include "GLView.h"
