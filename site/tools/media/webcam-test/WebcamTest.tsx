import { useEffect, useRef, useState } from "react";
import {
  CheckOption,
  FieldGroup,
  PrimaryButton,
  ResultGrid,
  ResultItem,
  SecondaryButton,
  Select,
  ToolSection,
} from "../../../frame/widgets";
import { classNames } from "../../../frame/classNames";
import { epochMilliseconds, saveDataUrl } from "../../image/saving";
import { captureEnvironment, NO_CAMERA_CAPTURE } from "../capture/capabilities";
import { stopStream } from "../capture/mediaStreams";
import "../media.css";
import {
  CAMERA_FAILURE,
  CAMERA_SWITCH_DELAY_MS,
  cameraConstraints,
  cameraOptions,
  DEVICE_LIST_FAILURE,
  drawSnapshot,
  resolutionText,
  snapshotFileName,
  videoInputs,
  type Camera,
} from "./webcamTest";

export default function WebcamTest() {
  const [on, setOn] = useState(false);
  const [cameras, setCameras] = useState<readonly Camera[]>([]);
  const [deviceId, setDeviceId] = useState("");
  const [mirror, setMirror] = useState(true);
  const [resolution, setResolution] = useState("");
  const [snapshot, setSnapshot] = useState<string>();
  const [error, setError] = useState<string>();
  const [starting, setStarting] = useState(false);
  const videoRef = useRef<HTMLVideoElement>(null);
  const stream = useRef<MediaStream | undefined>(undefined);
  // Each start counts; a camera granted to an earlier start, or after the page was left, is closed again.
  const startCount = useRef(0);
  const shown = useRef(false);
  const switchTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const listCameras = async () => {
    try {
      const found = videoInputs(await navigator.mediaDevices.enumerateDevices());
      if (!shown.current) return;
      setCameras(found);
      setDeviceId((chosen) => (chosen === "" && found.length > 0 ? found[0]!.deviceId : chosen));
    } catch (failure) {
      console.error(DEVICE_LIST_FAILURE, failure);
      if (shown.current) setError(DEVICE_LIST_FAILURE);
    }
  };

  useEffect(() => {
    shown.current = true;
    if (captureEnvironment().getUserMedia) void listCameras();
    else setError(NO_CAMERA_CAPTURE);
    return () => {
      shown.current = false;
      startCount.current += 1;
      clearTimeout(switchTimer.current);
      stopStream(stream.current);
      stream.current = undefined;
    };
  }, []);

  const release = () => {
    stopStream(stream.current);
    stream.current = undefined;
    if (videoRef.current) videoRef.current.srcObject = null;
  };

  const startCamera = async (chosenId: string) => {
    const count = ++startCount.current;
    setError(undefined);
    setStarting(true);
    release();
    try {
      const granted = await navigator.mediaDevices.getUserMedia(cameraConstraints(chosenId));
      if (count !== startCount.current) {
        stopStream(granted);
        return;
      }
      stream.current = granted;
      if (videoRef.current) videoRef.current.srcObject = granted;
      setOn(true);
      setResolution(resolutionText(granted.getVideoTracks()[0]?.getSettings()));
      await listCameras();
    } catch (failure) {
      console.error("Camera access failed:", failure);
      if (count === startCount.current) {
        setOn(false);
        setError(CAMERA_FAILURE);
      }
    } finally {
      if (count === startCount.current) setStarting(false);
    }
  };

  const stopCamera = () => {
    startCount.current += 1;
    clearTimeout(switchTimer.current);
    release();
    setOn(false);
    setStarting(false);
    setResolution("");
  };

  const chooseCamera = (id: string) => {
    setDeviceId(id);
    if (!on) return;
    clearTimeout(switchTimer.current);
    switchTimer.current = setTimeout(() => void startCamera(id), CAMERA_SWITCH_DELAY_MS);
  };

  const takeSnapshot = () => {
    const video = videoRef.current;
    if (!video || video.videoWidth === 0) return;
    const canvas = document.createElement("canvas");
    canvas.width = video.videoWidth;
    canvas.height = video.videoHeight;
    const context = canvas.getContext("2d");
    if (!context) return;
    drawSnapshot(context, video, canvas.width, canvas.height, mirror);
    setSnapshot(canvas.toDataURL("image/png"));
    canvas.width = canvas.height = 0;
  };

  // Some engines give no size in the track's settings: the picture's own size serves then.
  const readPictureSize = () => {
    const video = videoRef.current;
    if (on && resolution === "" && video)
      setResolution(resolutionText({ width: video.videoWidth, height: video.videoHeight }));
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Camera">
        {cameras.length > 1 && (
          <FieldGroup label="Select Camera">
            <Select value={deviceId} options={cameraOptions(cameras)} onValueChange={chooseCamera} />
          </FieldGroup>
        )}
        <CheckOption checked={mirror} onCheckedChange={setMirror}>
          {" Mirror (flip horizontal)"}
        </CheckOption>
      </ToolSection>
      {error !== undefined && (
        <p className="tool-error" role="alert">
          {`⚠️ ${error}`}
        </p>
      )}
      <div className="webcam-stage">
        <video
          ref={videoRef}
          className={classNames("webcam-video", mirror && "mirrored")}
          autoPlay
          playsInline
          muted
          hidden={!on}
          onLoadedMetadata={readPictureSize}
        />
        {!on && <div className="webcam-off">📷 Camera off</div>}
        {on && resolution !== "" && <span className="webcam-badge">{resolution}</span>}
      </div>
      {on ? (
        <div className="webcam-buttons">
          <SecondaryButton small={false} onClick={stopCamera}>
            ⏹ Stop
          </SecondaryButton>
          <PrimaryButton block={false} onClick={takeSnapshot}>
            📸 Snapshot
          </PrimaryButton>
        </div>
      ) : (
        <PrimaryButton disabled={starting || error === NO_CAMERA_CAPTURE} onClick={() => void startCamera(deviceId)}>
          📷 Start Camera
        </PrimaryButton>
      )}
      {on && (
        <ToolSection label="Camera Info">
          <ResultGrid>
            <ResultItem label="Resolution">{resolution}</ResultItem>
            <ResultItem label="Cameras Found">{cameras.length}</ResultItem>
            <ResultItem label="Status">✓ Working</ResultItem>
          </ResultGrid>
        </ToolSection>
      )}
      {snapshot !== undefined && (
        <ToolSection label="Snapshot">
          <img className="webcam-snapshot" src={snapshot} alt="Webcam snapshot" />
          <div className="capture-actions">
            <SecondaryButton onClick={() => saveDataUrl(snapshot, snapshotFileName(epochMilliseconds()))}>
              Download Snapshot
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
