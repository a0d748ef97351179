#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "Weight" on Form1: the direction options, which relabel the boxes, and
// BtnConvert6, which converts LargeMass and SmallMass into OutputValue6.
void ConnectWeightPage(platform::Window& form1, Globals& state);
