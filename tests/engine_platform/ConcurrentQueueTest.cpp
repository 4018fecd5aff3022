#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/ConcurrentQueue.h"

namespace {

using engine::ConcurrentQueue;

TEST(ConcurrentQueue, HandsValuesOutOldestFirstAndNoneWhenEmpty) {
    ConcurrentQueue<int> queue;
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.tryPop());
    for (int i : {3, 1, 2}) EXPECT_TRUE(queue.push(i));
    EXPECT_EQ(queue.size(), 3u);
    for (int expected : {3, 1, 2}) EXPECT_EQ(queue.tryPop(), expected);
    EXPECT_FALSE(queue.tryPop());
}

TEST(ConcurrentQueue, ClosedQueueRefusesPushesButHandsOutWhatItHolds) {
    ConcurrentQueue<int> queue;
    queue.push(7);
    queue.close();
    EXPECT_FALSE(queue.push(8));
    EXPECT_EQ(queue.waitPop(), 7);
    // Closed and drained: an open queue would block here.
    EXPECT_FALSE(queue.waitPop());
}

TEST(ConcurrentQueue, CloseWakesAWaitingConsumer) {
    ConcurrentQueue<int> queue;
    // Starts with a value, so an empty result can only have come from waitPop.
    std::optional<int> got = 0;
    std::thread consumer([&] { got = queue.waitPop(); });
    // The close may come before or after the consumer begins to wait, and both orders must end
    // with an empty result.
    queue.close();
    consumer.join();
    EXPECT_FALSE(got);
}

TEST(ConcurrentQueue, ProducersAndConsumersPassEveryValueExactlyOnceInEachProducersOrder) {
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 2000;
    ConcurrentQueue<int> queue;
    std::vector<std::vector<int>> taken(3);
    std::vector<std::thread> consumers;
    for (auto& mine : taken) {
        // The vectors exist before the threads start and are not resized, so the captured
        // references stay valid and each consumer has its own.
        consumers.emplace_back([&queue, &mine] {
            while (std::optional<int> value = queue.waitPop()) mine.push_back(*value);
        });
    }
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < kPerProducer; ++i) queue.push(p * kPerProducer + i);
        });
    }
    // Producers are joined before the close so that no push is refused, and consumers after it,
    // since without the close they would wait forever.
    for (auto& producer : producers) producer.join();
    queue.close();
    for (auto& consumer : consumers) consumer.join();

    std::vector<int> all;
    for (const auto& mine : taken) {
        // A consumer sees each producer's values in the order they were pushed.
        std::vector<int> last(kProducers, -1);
        for (int value : mine) {
            // The value tells its producer: 4321 / 2000 = 2, so it is item 321 of producer 2.
            int producer = value / kPerProducer;
            EXPECT_LT(last[static_cast<std::size_t>(producer)], value);
            last[static_cast<std::size_t>(producer)] = value;
        }
        all.insert(all.end(), mine.begin(), mine.end());
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kProducers * kPerProducer));
    for (int i = 0; i < kProducers * kPerProducer; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)], i);
}

}  // namespace

namespace {

TEST(ConcurrentQueue, MovingTakesTheValuesAndLeavesTheSourceEmpty) {
    engine::ConcurrentQueue<int> source;
    source.push(1);
    source.push(2);
    engine::ConcurrentQueue<int> moved(std::move(source));
    EXPECT_TRUE(source.empty());
    engine::ConcurrentQueue<int> assigned;
    assigned.push(9);
    // Assignment replaces the 9 held before, so 1 comes out first.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.tryPop(), 1);
    EXPECT_EQ(assigned.tryPop(), 2);
    EXPECT_FALSE(assigned.tryPop());
}

}  // namespace
