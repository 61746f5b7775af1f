// Every extension class.
#pragma once

#include "extension/AssetsManagerEx.h"
#include "extension/Control.h"
#include "extension/ScrollView.h"
#include "extension/TableView.h"
#include "extension/TableViewCell.h"
