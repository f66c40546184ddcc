#pragma once
// A doubly linked list whose changing operations are virtual, the base of the chain engine's lists
// (balls of a chain, chains of a path). Nodes are shared: a caller may keep a node after it left the
// list (its item stays readable), and re-insert it. Only the game's main thread uses these lists (the
// chain engine runs in the fixed tick), so they take no lock; debug builds assert the thread instead.

#include <cassert>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

template <class T>
class WLinkedList;

template <class T>
class WLinkedListNode : public std::enable_shared_from_this<WLinkedListNode<T>> {
public:
    explicit WLinkedListNode(T value) : Value(std::move(value)) {}
    ~WLinkedListNode() {
        // Unlink iteratively so that dropping a long detached run cannot overflow the stack.
        auto n = std::move(next_);
        while (n && n.use_count() == 1) n = std::move(n->next_);
    }
    WLinkedListNode(const WLinkedListNode&) = delete;
    WLinkedListNode& operator=(const WLinkedListNode&) = delete;

    T Value;

    std::shared_ptr<WLinkedListNode> Next() const { return next_; }
    std::shared_ptr<WLinkedListNode> Previous() const { return prev_ ? prev_->shared_from_this() : nullptr; }
    // Walking without reference counting, for the hot loops that do not keep the node.
    WLinkedListNode* NextRaw() const { return next_.get(); }
    WLinkedListNode* PreviousRaw() const { return prev_; }
    const WLinkedList<T>* List() const { return list_; }

private:
    friend class WLinkedList<T>;
    std::shared_ptr<WLinkedListNode> next_;
    WLinkedListNode* prev_ = nullptr;  // owned by the list through the previous node's next_
    const WLinkedList<T>* list_ = nullptr;
};

template <class T>
class WLinkedList {
public:
    using Node = WLinkedListNode<T>;
    using NodePtr = std::shared_ptr<Node>;

    WLinkedList() = default;
    virtual ~WLinkedList() { ClearNodes(); }
    WLinkedList(const WLinkedList&) = delete;
    WLinkedList& operator=(const WLinkedList&) = delete;

    virtual NodePtr AddFirst(T value) {
        auto node = std::make_shared<Node>(std::move(value));
        AddFirst(node);
        return node;
    }
    virtual void AddFirst(const NodePtr& node) {
        assert(engine::IsMainThread());
        assert(node && !node->list_);
        LinkBefore(first_.get(), node);
    }
    virtual NodePtr AddLast(T value) {
        auto node = std::make_shared<Node>(std::move(value));
        AddLast(node);
        return node;
    }
    virtual void AddLast(const NodePtr& node) {
        assert(engine::IsMainThread());
        assert(node && !node->list_);
        LinkBefore(nullptr, node);
    }
    virtual NodePtr AddAfter(const NodePtr& node, T value) {
        assert(engine::IsMainThread());
        assert(node && node->list_ == this);
        auto added = std::make_shared<Node>(std::move(value));
        LinkBefore(node->next_.get(), added);
        return added;
    }
    virtual NodePtr AddBefore(const NodePtr& node, T value) {
        assert(engine::IsMainThread());
        assert(node && node->list_ == this);
        auto added = std::make_shared<Node>(std::move(value));
        LinkBefore(node.get(), added);
        return added;
    }
    virtual bool Remove(const T& value) {
        assert(engine::IsMainThread());
        for (Node* n = first_.get(); n; n = n->next_.get())
            if (n->Value == value) {
                Unlink(n);
                return true;
            }
        return false;
    }
    // Removes the node from this list; false when it is not in it.
    virtual bool Remove(const NodePtr& node) {
        assert(engine::IsMainThread());
        if (!node || node->list_ != this) return false;
        Unlink(node.get());
        return true;
    }
    virtual NodePtr RemoveFirst() {
        assert(engine::IsMainThread());
        assert(first_);
        return Unlink(first_.get());
    }
    virtual NodePtr RemoveLast() {
        assert(engine::IsMainThread());
        assert(last_);
        return Unlink(last_);
    }
    virtual void Clear() {
        assert(engine::IsMainThread());
        ClearNodes();
    }
    virtual bool Contains(const T& value) const { return Find(value) != nullptr; }
    virtual NodePtr Find(const T& value) const {
        assert(engine::IsMainThread());
        for (Node* n = first_.get(); n; n = n->next_.get())
            if (n->Value == value) return n->shared_from_this();
        return nullptr;
    }
    virtual std::vector<T> ToArray() const {
        assert(engine::IsMainThread());
        std::vector<T> out;
        out.reserve(static_cast<size_t>(count_));
        for (Node* n = first_.get(); n; n = n->next_.get()) out.push_back(n->Value);
        return out;
    }
    virtual std::vector<T> ToList() const { return ToArray(); }

    NodePtr First() const { return first_; }
    NodePtr Last() const { return last_ ? last_->shared_from_this() : nullptr; }
    Node* FirstRaw() const { return first_.get(); }
    Node* LastRaw() const { return last_; }
    int Count() const { return count_; }

private:
    void LinkBefore(Node* before, const NodePtr& node) {
        node->list_ = this;
        if (!before) {  // at the end
            node->prev_ = last_;
            node->next_ = nullptr;
            if (last_)
                last_->next_ = node;
            else
                first_ = node;
            last_ = node.get();
        } else {
            Node* prev = before->prev_;
            node->prev_ = prev;
            if (prev) {
                node->next_ = std::move(prev->next_);
                prev->next_ = node;
            } else {
                node->next_ = std::move(first_);
                first_ = node;
            }
            before->prev_ = node.get();
        }
        ++count_;
    }
    NodePtr Unlink(Node* n) {
        NodePtr self = n->shared_from_this();
        Node* prev = n->prev_;
        Node* next = n->next_.get();
        if (next)
            next->prev_ = prev;
        else
            last_ = prev;
        if (prev)
            prev->next_ = std::move(n->next_);
        else
            first_ = std::move(n->next_);
        n->next_.reset();
        n->prev_ = nullptr;
        n->list_ = nullptr;
        --count_;
        return self;
    }
    void ClearNodes() {
        NodePtr n = std::move(first_);
        while (n) {
            NodePtr next = std::move(n->next_);
            n->prev_ = nullptr;
            n->list_ = nullptr;
            n = std::move(next);
        }
        last_ = nullptr;
        count_ = 0;
    }

    NodePtr first_;
    Node* last_ = nullptr;
    int count_ = 0;
};
