#pragma once
// A bought product being granted: the contents it pays, as they stood when the grant began, and how many
// of its lines have been paid. It lives in the player record beside the coins and boosters it pays, so
// each line and the count that says it was paid reach the store in the same write.

#include <string>
#include <vector>

namespace Tansy {

struct PurchaseGrant {
    static constexpr const char* kSaveTypeName = "Tansy.PurchaseGrant";
    struct Line {
        static constexpr const char* kSaveTypeName = "Tansy.PurchaseGrant.Line";
        int item = 0;  // a ShopConsts::ProductContentItem value
        int amount = 0;
        template <class V>
        void Fields(V& v) {
            v("item", item);
            v("amount", amount);
        }
    };

    std::string productId;
    std::vector<Line> contents;
    int linesGranted = 0;

    template <class V>
    void Fields(V& v) {
        v("productId", productId);
        v("contents", contents);
        v("linesGranted", linesGranted);
    }
};

}  // namespace Tansy
