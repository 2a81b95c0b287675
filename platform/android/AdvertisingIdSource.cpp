/*
 * Keeps the identifier and the accept switch under one mutex, and answers each accepted request
 * through the Java thread's queue.
 */
#include "platform/android/AdvertisingIdSource.h"

#include "platform/android/JavaThread.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"

namespace android {

AdvertisingIdSource::AdvertisingIdSource(JavaThread& thread)
    : thread_(thread), id_(lang::Guid::NewGuid().ToString()) {}

bool AdvertisingIdSource::Request(Answer answer) {
    if (!answer) throw lang::ArgumentNullException("answer");
    // Copied under the lock, so a later SetId does not alter a request already accepted, and the
    // lock is free again before Post.
    std::optional<std::string> id;
    {
        std::lock_guard lock(mutex_);
        if (!accepted_) return false;
        id = id_;
    }
    // The task owns the callback and the identifier and does not capture this object.
    thread_.Post([answer = std::move(answer), id = std::move(id)] {
        if (id)
            answer(*id, true, std::string());
        else
            answer(std::string(), false, NoIdentifierError);
    });
    return true;
}

std::optional<std::string> AdvertisingIdSource::Id() const {
    std::lock_guard lock(mutex_);
    return id_;
}

void AdvertisingIdSource::SetId(std::optional<std::string> id) {
    std::lock_guard lock(mutex_);
    id_ = std::move(id);
}

void AdvertisingIdSource::SetRequestsAccepted(bool accepted) {
    std::lock_guard lock(mutex_);
    accepted_ = accepted;
}

}  // namespace android
