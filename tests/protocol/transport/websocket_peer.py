"""A server that shares no code with the client. Prints its port, then one line a frame: the connection's number and
the request's text. Drops the first connection when it is sent "drop"; on the second it answers every request."""
import asyncio
import sys

import websockets


class Bits:
    def __init__(self, data):
        self.bits = "".join(f"{byte:08b}" for byte in data)
        self.at = 0

    def take(self, count):
        self.at += count
        return int(self.bits[self.at - count:self.at] or "0", 2)

    def number(self):
        assert self.take(1) == 1
        size = 0
        while self.take(1):
            size += 1
        assert self.take(1) == 0
        return self.take(8 * size or 4)

    def text(self):
        count = self.number()
        if count:
            self.at += -self.at % 8
        return self.take(8 * count).to_bytes(count, "big").decode()


def number(value):
    size = 0 if value < 16 else (value.bit_length() + 7) // 8
    return "1" * (size + 1) + "00" + format(value, f"0{8 * size or 4}b")


def answer(service, kind, request, text):
    bits = "00" + "".join(map(number, (1, service, kind, request, 0, 0))) + "0" + number(len(text))
    bits += "0" * (-len(bits) % 8)
    payload = int(bits, 2).to_bytes(len(bits) // 8, "big") + text.encode() + b"\0"
    return bytes([len(payload)]) + payload


async def main():
    connections = 0
    finished = asyncio.Event()

    async def serve(socket):
        nonlocal connections
        connections += 1
        assert socket.path.startswith("/?key=77&value=")
        async for frame in socket:
            assert frame[0] == len(frame) - 1 and frame[-1] == 0
            bits = Bits(frame[1:])
            assert bits.take(2) == 0
            _, service, kind, request = (bits.number() for _ in range(4))
            assert bits.text() == "" and bits.take(1) == 0
            text = bits.text()
            print(connections, text, flush=True)
            if connections > 1 or text == "login":
                await socket.send(answer(service, kind, request, "re " + text))
            elif text == "drop":
                socket.transport.abort()
                return
        finished.set()

    async with websockets.serve(serve, "127.0.0.1", 0) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        await asyncio.wait_for(finished.wait(), 90)


sys.exit(asyncio.run(main()))
