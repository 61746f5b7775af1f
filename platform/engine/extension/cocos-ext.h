// Every extension class.
#pragma once

#include "extension/AssetsManagerEx.h"
#include "extension/Control.h"
#include "extension/ScrollView.h"
