// The notification banner rule.
#include "engine/ui/ui_text.h"
#include "game/screens/notification_banner.h"
#include "screens_fixture.h"

namespace {

using Banner = ScreensWorld;

// A request is refused both while the first is still pending in its own frame and while the show
// state runs. A refused one returns false and changes neither text nor sound. Once the state ends,
// requests work again.
TEST_F(Banner, ARequestWhileOneShowsIsDroppedWithItsSound) {
  StartLevel();
  eng::Animator* noti = pcm().NotiAnimator.Get();
  eng::UIText& text = *Object("txtNotification")->GetComponent<eng::UIText>();
  // Level start may already have played this sound, so the counts are compared with this baseline.
  int sounds = OneShots("LockMap0");
  EXPECT_TRUE(ShowNotification(noti, "Not enough coins"));
  EXPECT_FALSE(ShowNotification(noti, "COMINGSOON"));  // the same frame: still pending
  EXPECT_EQ(text.text, "::::: Not enough coins :::::");
  for (int i = 0; i < 2; ++i) {
    RealSeconds(0.2);
    EXPECT_FALSE(ShowNotification(noti, "COMINGSOON"));
  }
  Frames(1);
  EXPECT_EQ(text.text, "::::: Not enough coins :::::");
  EXPECT_EQ(OneShots("LockMap0"), sounds + 1);
  ASSERT_TRUE(Until([&] { return !noti->IsInState(kNotificationShowState); }, 3));
  EXPECT_TRUE(ShowNotification(noti, "COMINGSOON"));
  Frames(1);
  EXPECT_EQ(OneShots("LockMap0"), sounds + 2);
}

// The language is stored after the level has started, so it must be looked up at the time of the
// request.
TEST_F(Banner, ThePhraseShowsInThePlayersLanguage) {
  StartLevel();
  store().SetString("PhraseLibrary.CurrentLanguage", "Spanish");
  ShowNotification(pcm().NotiAnimator.Get(), "COINS");
  EXPECT_EQ(Object("txtNotification")->GetComponent<eng::UIText>()->text, "::::: MONEDAS :::::");
}

}  // namespace
