#pragma once
// Opening and closing the home screen's reward pop-up, shared by the three
// home rewards that pay through it (free coins, the daily gift, the mystery box).
namespace eng {
class GameObject;
}

/// Shows the backdrop and the pop-up and hands it `reward` coins to pay.
void ShowRewardPopup(eng::GameObject* rewardUI, eng::GameObject* rewardUIBG, int reward);
/// Hides the backdrop and asks the pop-up to close.
void HideRewardPopup(eng::GameObject* rewardUI, eng::GameObject* rewardUIBG);
