/*
 * Represents a buff by its absolute end time alone and works out its state by comparing that with
 * the clock. Open moves the end forward, while Update drives the countdown whose callback clears
 * it.
 */
#include "economy/BuffInfo.h"

#include <algorithm>

#include "core/BaseSend.h"
#include "core/Send.h"
#include "economy/Util.h"
#include "platform/Log.h"

namespace Tandem {

BuffInfo::BuffInfo(BuffType type, Subject& subject)
    : mBuffType(type),
      mCountDown(
          1.f, [this] { OnProcessBuff(); }, "BuffInfo"),
      mEndTime(std::make_unique<LongCfgKey>("Buff_" + ToString(type) + "_EndTime", int64_t{0})),
      mSubject(subject) {}

bool BuffInfo::InEffect() const {
    return mEndTime->Val() > Util::CurrentSeconds();
}

double BuffInfo::LeftSeconds() const {
    return static_cast<double>(mEndTime->Val()) - Util::CurrentSecondsOfDouble();
}

void BuffInfo::Update() {
    if (mEndTime->Val() >= 1) mCountDown.Tick();
}

void BuffInfo::OnProcessBuff() {
    if (mEndTime->Val() < 1 || InEffect()) return;
    Platform::Log::Info("OnProcessBuff mBuffType {0} EndTime{1} Timeout", ToString(mBuffType),
                        mEndTime->Val());
    // Zero makes Update stop ticking, so an expiry is announced once. It is stored before the
    // notices, so listeners read the cleared value.
    mEndTime->Val(0);
    Send::SendMsg(SendType::BuffChange, false);
    mSubject.Notify();
}

void BuffInfo::Open(int secs) {
    // With now at 1000 and 60 s added, an end of 1300 becomes 1360, while a passed end of 900
    // gives 1060.
    mEndTime->Val(std::max(mEndTime->Val(), Util::CurrentSeconds()) + secs);
    Send::SendMsg(SendType::BuffChange, true);
    mSubject.Notify();
}

}  // namespace Tandem
