// Every UI class.
#pragma once

#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutComponent.h"
#include "ui/LayoutParameter.h"
#include "ui/RichText.h"
#include "ui/Scale9Sprite.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"
