// A dialogue line in scene "Play", drawn by the GL backend: a dialogue trigger switched by the start signal types its
// line into the subtitle panel at the bottom of the view.

#include <string>

#include <gtest/gtest.h>

#include "PlayRoomView.h"
#include "engine/ui/EventSystem.h"
#include "level/dialog/DialogRecord.h"
#include "play/dialog/SubTitr.h"
#include "play/settings/OptionKeys.h"

namespace {

class SubtitleView : public playgltest::PlayRoomView {
protected:
    void furnish(level::SaveDataJSON& map, const level::PropsTable& props) override {
        level::ObjectRecord dialog;
        dialog.position = {1, -1, 3};
        dialog.ID_Mexanizm = 1;
        dialog.Dialogs = {4};
        map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName("Dialog"), dialog));
        level::ObjectRecord start;
        start.position = {-1, -1, 3};
        start.ID_Mexanizm = 2;
        start.A.B.push_back({});
        start.A.B.back().ID = 1;
        map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName("StartSignal"), start));
    }
    void beforeLoad() override {
        level::SaveDialogJSON dialogs;
        level::DialogJsonData line;
        line.ID = 4;
        line.DialogName = "Guide";
        line.DialogText = "Welcome to the chamber";
        dialogs.DialogPackData.push_back(line);
        store->setString(level::MapKeys::of(1, 2).SaveDialogs, engine::json::write(dialogs));
        store->setInt(play::options::DownloadAudioDialog, 0);
        // Large enough for the panel's text to be read.
        store->setInt(play::options::ResolutionWidth, 960);
        store->setInt(play::options::ResolutionHeight, 540);
        store->setInt(play::options::ResolutionTarget, 0);
    }
    // Pixels of the lower middle band (rows are read bottom up), where the panel sits, that differ from the other
    // picture.
    int changedInPanel(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int changed = 0;
        for (int y = 0; y < height() / 3; ++y)
            for (int x = width() / 4; x < 3 * width() / 4; ++x) {
                const std::size_t i = 4 * (static_cast<std::size_t>(y) * width() + x);
                if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60)
                    ++changed;
            }
        return changed;
    }
};

TEST_F(SubtitleView, TheLineIsTypedUnderItsSpeakerAtTheBottomOfTheView) {
    ASSERT_TRUE(play::SubTitr::subTitr) << "scene Play hosts the subtitle player";
    // The interface lays out on the screen the hub set, as the game's window keeps it.
    h.runtime().system<engine::EventSystem>().setScreenSize(
        {static_cast<float>(width()), static_cast<float>(height())});
    run(5.0f);  // the opening vignette and the 22 characters at 0.15 s
    ASSERT_TRUE(play::SubTitr::subTitr->dialogVievSpawn);
    EXPECT_EQ(play::SubTitr::subTitr->dialogVievSpawn->text, "Guide : Welcome to the chamber");
    const std::vector<std::uint8_t> shown = backend().readScreen();
    screenshot("subtitle");

    play::SubTitr::subTitr->dialogVievSpawn->gameObject().setActive(false);
    run(playgltest::kFrame);
    const std::vector<std::uint8_t> hidden = backend().readScreen();
    EXPECT_GT(changedInPanel(shown, hidden), 200) << "the typed line is drawn in the panel";
}

}  // namespace
