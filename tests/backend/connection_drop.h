#pragma once

namespace kvtest::backend {

// Shuts both directions of this process's TCP connection whose own end is on `localPort` and
// whose peer is on `remotePort`, so the peer sees the connection close without a byte of reply.
// The descriptor stays open for its owner to close. False when no such connection is found.
bool ShutDownConnection(int localPort, int remotePort);

// Makes writes to a closed peer fail with EPIPE on the calling thread instead of raising SIGPIPE;
// threads it starts afterwards inherit this.
void BlockBrokenPipeSignal();

}  // namespace kvtest::backend
