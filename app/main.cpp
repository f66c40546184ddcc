#include "engine/core/Log.h"

int main() {
    engine::Log::Info("tansy");
    return 0;
}
