/** Stops every track of the stream, which ends the capture and frees the device. */
export function stopStream(stream: MediaStream | undefined | null): void {
  for (const track of stream?.getTracks() ?? []) track.stop();
}
