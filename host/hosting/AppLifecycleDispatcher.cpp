#include "host/hosting/AppLifecycleDispatcher.h"

#include <algorithm>

#include "platform/lang/Exceptions.h"

namespace host {

void AppLifecycleDispatcher::Add(std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor) {
    if (!descriptor) return;
    if (!descriptor->Handler()) throw lang::ArgumentNullException("handler");
    if (isInProgress_)
        descriptorsToAdd_.push_back(std::move(descriptor));
    else
        AddNow(std::move(descriptor));
}

void AppLifecycleDispatcher::Remove(const std::shared_ptr<IAppLifecycleHandlerDescriptor>& descriptor) {
    if (!descriptor) return;
    if (isInProgress_)
        descriptorsToRemove_.push_back(descriptor);
    else
        RemoveNow(*descriptor);
}

void AppLifecycleDispatcher::Remove(const IAppLifecycleHandler& handler) {
    std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor;
    if (TryGetDescriptor(handler, descriptor)) Remove(descriptor);
}

bool AppLifecycleDispatcher::Contains(const IAppLifecycleHandlerDescriptor& descriptor) const {
    return std::any_of(descriptors_.begin(), descriptors_.end(),
                       [&](const auto& d) { return d.get() == &descriptor; });
}

bool AppLifecycleDispatcher::Contains(const IAppLifecycleHandler& handler) const {
    std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor;
    return TryGetDescriptor(handler, descriptor);
}

bool AppLifecycleDispatcher::TryGetDescriptor(
    const IAppLifecycleHandler& handler, std::shared_ptr<IAppLifecycleHandlerDescriptor>& descriptor) const {
    for (const auto& d : descriptors_)
        if (d->Handler().get() == &handler) {
            descriptor = d;
            return true;
        }
    descriptor = nullptr;
    return false;
}

void AppLifecycleDispatcher::EnumerateForward(const Action& action) {
    RunPass(action, [&] {
        for (size_t i = 0; i < descriptors_.size(); ++i) action(*descriptors_[i]->Handler());
    });
}

void AppLifecycleDispatcher::EnumerateBackward(const Action& action) {
    RunPass(action, [&] {
        for (size_t i = descriptors_.size(); i-- > 0;) action(*descriptors_[i]->Handler());
    });
}

void AppLifecycleDispatcher::EnumerateBackwardSafely(const Action& action,
                                                     std::vector<std::exception_ptr>& exceptions) {
    RunPass(action, [&] {
        for (size_t i = descriptors_.size(); i-- > 0;) {
            try {
                action(*descriptors_[i]->Handler());
            } catch (...) {
                exceptions.push_back(std::current_exception());
            }
        }
    });
}

template <class Walk>
void AppLifecycleDispatcher::RunPass(const Action& action, Walk walk) {
    if (!action) return;
    isInProgress_ = true;
    SortIfNeeded();
    // The list does not change during the walk (changes are queued), so indices stay valid. A failure still
    // ends the pass, so later changes are not queued for ever.
    try {
        walk();
    } catch (...) {
        ApplyQueued();
        isInProgress_ = false;
        throw;
    }
    ApplyQueued();
    isInProgress_ = false;
}

void AppLifecycleDispatcher::AddNow(std::shared_ptr<IAppLifecycleHandlerDescriptor> descriptor) {
    if (Contains(*descriptor->Handler())) return;
    descriptors_.push_back(std::move(descriptor));
    isSorted_ = false;
}

void AppLifecycleDispatcher::RemoveNow(const IAppLifecycleHandlerDescriptor& descriptor) {
    auto it = std::find_if(descriptors_.begin(), descriptors_.end(),
                           [&](const auto& d) { return d.get() == &descriptor; });
    if (it == descriptors_.end()) return;
    descriptors_.erase(it);
    isSorted_ = false;
}

void AppLifecycleDispatcher::SortIfNeeded() {
    if (isSorted_) return;
    std::stable_sort(descriptors_.begin(), descriptors_.end(), [](const auto& x, const auto& y) {
        return AppLifecycleHandlerDescriptorComparer::Compare(*x, *y) < 0;
    });
    isSorted_ = true;
}

void AppLifecycleDispatcher::ApplyQueued() {
    auto removals = std::move(descriptorsToRemove_);
    auto additions = std::move(descriptorsToAdd_);
    descriptorsToRemove_.clear();
    descriptorsToAdd_.clear();
    for (const auto& d : removals) RemoveNow(*d);
    for (auto& d : additions) AddNow(std::move(d));
}

}  // namespace host
