/*
 * Carries a signal source from the end of its cause to switch-off: release reads the time-out and
 * either switches off at once or arms the countdown, which TimerUpdate works down on the clock
 * ticks until it calls the subclass's DeAktivTime.
 */
#include "play/sources/SignalSource.h"

#include "play/logic/LinkColours.h"
#include "play/settings/Settings.h"
#include "play/sources/TimeOut.h"

namespace play {

void SignalSource::awake() {
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    if (!ObjDataSave) ObjDataSave = gameObject().getComponent<level::ObjDataSave>();
    if (!Imput) Imput = gameObject().getComponent<level::Output>();
    clock_ = Settings::_TimerMiliSecond.subscribe([this] { TimerUpdate(); }, this);
}

// The subscribed callback captures this, so it must be gone before the object is.
void SignalSource::onDestroy() { Settings::_TimerMiliSecond.unsubscribe(clock_); }

void SignalSource::release() {
    const std::optional<float> seconds = readTimeOut(ObjDataSave ? ObjDataSave->TimeDeaktiv : std::string("0"));
    if (!seconds) return;
    TimeChet = *seconds;
    if (TimeChet == 0.0f) {
        DeAktivTime();
        return;
    }
    ShetTik = 0;
    TimerAktiv = true;
}

void SignalSource::TimerUpdate() {
    if (!TimerAktiv) return;
    if (ShetTik == kTicksPerSound) {
        playOnce(audioTimer);
        ShetTik = 0;
    }
    ++ShetTik;
    // With 0.04 s left, three ticks bring it to about -0.008 and the fourth switches off.
    if (TimeChet > 0.0f)
        TimeChet -= kTick;
    else
        DeAktivTime();
}

void SignalSource::publish(bool on, bool recolour) {
    if (Imput) Imput->publish(on);
    if (recolour && ObjDataSave) colourLinks(*ObjDataSave, on);
}

void SignalSource::playOnce(const engine::AudioClipRef& clip) {
    if (audioSource && clip) audioSource->playOneShot(clip);
}

}  // namespace play
