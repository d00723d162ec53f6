import { useMemo, useState, type ReactNode } from "react";
import { ErrorLine, TextArea, ToolSection } from "../../../frame/widgets";
import { decodeJwt } from "./jwtDecoder";
import "../dev.css";

export default function JwtDecoder() {
  const [token, setToken] = useState("");
  const decoded = useMemo(() => (token === "" ? undefined : decodeJwt(token)), [token]);

  return (
    <div className="tool-stack">
      <ToolSection label="JWT Token String">
        <TextArea
          value={token}
          rows={6}
          placeholder="eyJh..."
          onValueChange={setToken}
          aria-label="JWT Token String"
          monospace
          spellCheck={false}
        />
      </ToolSection>
      {decoded !== undefined && (
        <ToolSection label="Decoded Data">
          {decoded.ok ? (
            <div className="devutil-jwt-blocks">
              <JwtBlock heading="Header">
                <pre className="devutil-jwt-json">{decoded.header}</pre>
              </JwtBlock>
              <JwtBlock heading="Payload">
                <pre className="devutil-jwt-json">{decoded.payload}</pre>
              </JwtBlock>
              <JwtBlock heading="Signature">
                <div className="devutil-jwt-signature">{decoded.signature}</div>
              </JwtBlock>
            </div>
          ) : (
            <ErrorLine>❌ {decoded.message}</ErrorLine>
          )}
        </ToolSection>
      )}
    </div>
  );
}

function JwtBlock({ heading, children }: { readonly heading: string; readonly children: ReactNode }) {
  return (
    <div className="devutil-jwt-block">
      <h3 className="devutil-jwt-heading">{heading}</h3>
      {children}
    </div>
  );
}
