#include "platform/morwal/presenter.hpp"

#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

struct Presenters {
    Presenter nobody;
    Presenter* current = &nobody;
};

Presenter*& currentPresenter() {
    return Runtime::state<Presenters>().current;
}

}  // namespace

Presenter& presenter() {
    return *currentPresenter();
}

ScopedValue<Presenter*> usePresenter(Presenter& chosen) {
    return {currentPresenter(), &chosen};
}

}  // namespace vostrel
