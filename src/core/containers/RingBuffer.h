#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace App
{

/// A first-in, first-out queue of fixed size. One slot stays empty, so it holds one item fewer than its size.
/// What it refuses throws std::out_of_range and changes nothing.
template <typename T>
class RingBuffer
{
public:
    explicit RingBuffer(int size) : m_buffer(std::max(size, 1)) {}

    bool Empty() const { return m_getIndex == m_addIndex; }
    int NextIndex(int currentIndex) const { return (currentIndex + 1) % static_cast<int>(m_buffer.size()); }

    void Push(T item)
    {
        if (NextIndex(m_addIndex) == m_getIndex)
            throw std::out_of_range("Ring buffer overflow");
        m_buffer[m_addIndex] = std::move(item);
        m_addIndex = NextIndex(m_addIndex);
    }

    T Pop()
    {
        if (Empty())
            throw std::out_of_range("Ring buffer empty when trying to get");
        T item = std::move(m_buffer[m_getIndex]);
        m_getIndex = NextIndex(m_getIndex);
        return item;
    }

    const T& Peek() const
    {
        if (Empty())
            throw std::out_of_range("Ring buffer empty when trying to peek");
        return m_buffer[m_getIndex];
    }

private:
    std::vector<T> m_buffer;
    int m_getIndex = 0;
    int m_addIndex = 0;
};

} // namespace App
