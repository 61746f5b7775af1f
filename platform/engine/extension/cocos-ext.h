// Every extension class.
#pragma once

#include "extension/AssetsManagerEx.h"
#include "extension/Control.h"
#include "extension/ControlButton.h"
#include "extension/ControlColourPicker.h"
#include "extension/ControlHuePicker.h"
#include "extension/ControlPotentiometer.h"
#include "extension/ControlSaturationBrightnessPicker.h"
#include "extension/ControlSlider.h"
#include "extension/ControlStepper.h"
#include "extension/ControlSwitch.h"
#include "extension/ScrollView.h"
#include "extension/TableView.h"
#include "extension/TableViewCell.h"
